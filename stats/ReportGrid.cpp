/*
 * Creates and hides the controls both reports draw into. AddReportGridControls makes the frame and
 * the first element of each array, and CreateReportControls then copies those elements, so it must
 * run second and once per form. For each drawing, a ReportRedraw hides the frame,
 * HideReportControls clears the old content, and the report shows what it needs. The names are the
 * link between the parts: the reports look controls up by the same strings.
 */
#include "stats/ReportGrid.h"

#include <QWidget>

#include "platform/Kit.h"

using namespace kit::palette;

namespace {

constexpr double kFigureFont = 11.25;
constexpr double kTitleFont = 9.75;

struct GameTag {
    const char* picture;
    double left, top, width, height;
};
// Left, width and height stay as given here; the reports change just the top.
constexpr GameTag kGameTags[kTitleArrays] = {
    {"stats/tag_01", 7560, 1485, 2535, 510},         {"stats/tag_cricket", 7800, 2760, 2025, 510},
    {"stats/tag_hunter", 7560, 4080, 2355, 510},     {"stats/tag_football", 6840, 5400, 3855, 510},
    {"stats/tag_under_over", 7800, 6780, 2025, 855}, {"stats/tag_bermuda", 6840, 8400, 3855, 510},
    {"stats/tag_practice", 7800, 9720, 2025, 510},
};

const QString kGrid = QStringLiteral("fraReport");
const QString kName = QStringLiteral("labName");
const QString kNameLine = QStringLiteral("LineName");
const QString kTag = QStringLiteral("imgGameTag");

// The place is a dummy (0, 0) because PlaceAt sets it later, but the size given here is the one
// PlaceAt keeps.
kit::Label& figureLabel(kit::Label& l, double width, double height, double size, bool bold) {
    l.at(0, 0, width, height)
        .fore(kWhite)
        .back(kBlack)
        .fontSpec(QStringLiteral("Arial"), size, bold)
        .align(kit::AlignCenter)
        .show(false);
    l.setBackStyle(0);
    l.setWordWrap(false);
    return l;
}

}  // namespace

QString StatName(int column) {
    return QStringLiteral("labStat%1").arg(column);
}
QString TitleName(int block) {
    return QStringLiteral("labTitle%1").arg(block);
}
QString TitleLineName(int block) {
    return QStringLiteral("LineTitle%1").arg(block);
}

void AddReportGridControls(kit::Form& f) {
    kit::Frame& grid =
        f.addFrame(kGrid).at(0, 0, f.scaleWidth(), f.scaleHeight()).back(kBlack).setBorderStyle(0);
    grid.zOrder(1);
    // Qt extends this attribute to the children, so the labels and pictures in the frame take no
    // mouse events either.
    grid.widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int g = 0; g < kTitleArrays; ++g) {
        const GameTag& t = kGameTags[g];
        f.addImage(kTag, g, &grid)
            .at(t.left, t.top, t.width, t.height)
            .setStretch(true)
            .setPicture(QString::fromLatin1(t.picture))
            .show(false);
    }
    figureLabel(f.addLabel(kName, 0, &grid), 1455, 255, kFigureFont, false).setShrinkToFit(true);
    f.addLine(kNameLine, 0, &grid).setBorderColor(kWhite).setBorderWidth(1).show(false);
    for (int c = 0; c < kGridColumns; ++c)
        figureLabel(f.addLabel(StatName(c), 0, &grid), 1080, 255, kFigureFont, false);
    for (int g = 0; g < kTitleArrays; ++g) {
        figureLabel(f.addLabel(TitleName(g), 0, &grid), 1080, 270, kTitleFont, true);
        f.addLine(TitleLineName(g), 0, &grid).setBorderColor(kWhite).setBorderWidth(2).show(false);
    }
}

void CreateReportControls(kit::Form& f) {
    for (int g = 0; g < kTitleArrays; ++g) {
        // Starts at 1 because element 0 exists already. This makes 7 * 14 = 98 titles and as many
        // lines.
        for (int c = 1; c < kGridColumns; ++c) {
            f.loadControl(TitleName(g), c);
            f.loadControl(TitleLineName(g), c);
        }
    }
    for (int r = 1; r < kGridRows; ++r) {
        f.loadControl(kName, r);
        f.loadControl(kNameLine, r);
        // Starts at 0, unlike the titles: each column is an array of its own, and `r` is the
        // element being copied. Each of the 24 added rows takes 15 cells, a name and a line.
        for (int c = 0; c < kGridColumns; ++c) f.loadControl(StatName(c), r);
    }
}

// Visits the copies as well as the first elements, so CreateReportControls must have run.
void HideReportControls(kit::Form& f) {
    for (int g = 0; g < kTitleArrays; ++g) {
        f.image(kTag, g).setVisible(false);
        for (int c = 0; c < kGridColumns; ++c) {
            f.label(TitleName(g), c).setVisible(false);
            f.line(TitleLineName(g), c).setVisible(false);
        }
    }
    for (int r = 0; r < kGridRows; ++r) {
        f.label(kName, r).setVisible(false);
        f.line(kNameLine, r).setVisible(false);
        for (int c = 0; c < kGridColumns; ++c) f.label(StatName(c), r).setVisible(false);
    }
}

// Must be created before HideReportControls and the report are called, and must not outlive the
// form, since it holds a reference to its frame.
ReportRedraw::ReportRedraw(kit::Form& f) : grid_(f.frame(kGrid)) {
    grid_.setVisible(false);
}

// Runs on each way out of the scope, early returns included, so the frame is shown again. Children
// marked visible meanwhile appear with it.
ReportRedraw::~ReportRedraw() {
    grid_.setVisible(true);
}

void ShowLineAt(kit::Line& line, double x1, double x2, double y) {
    line.setPoints(x1, y, x2, y);
    line.setVisible(true);
}
