// Every caption of every form the program can open fits its control at its font, and every
// text drawn into a picture lies inside the picture. A caption that does not fit on purpose
// is listed below with the reason. With DARTS_SCREENSHOTS naming a folder, every form is
// saved there as built, to be looked at.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFontMetricsF>
#include <QListView>
#include <QRegularExpression>
#include <QSet>
#include <QTransform>
#include <QXmlStreamReader>
#include <memory>

#include "app/ProgramForms.h"
#include "platform/CaptionFit.h"
#include "platform/Kit.h"
#include "shell/DialogForms.h"
#include "shell/GameRegistry.h"
#include "support/TestEnv.h"

namespace {

// "form.control(index)" of captions clipped on purpose, and "picture: text" of picture
// texts that run off the picture on purpose.
const QSet<QString> kClippedOnPurpose = {};

QString where(const kit::Control& c) {
    const QString index = c.index() < 0 ? QString() : QStringLiteral("(%1)").arg(c.index());
    return c.form().formName() + QLatin1Char('.') + c.name() + index;
}

void saveScreenshot(kit::Form& form) {
    const QString folder = qEnvironmentVariable("DARTS_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    form.window()->show();
    form.window()->grab().save(folder + QLatin1Char('/') + form.formName() +
                               QStringLiteral(".png"));
}

// Starts each test from an empty registry with the program's forms put in, and empties it again
// before the base class tears down, so nothing registered here reaches other tests.
class CaptionFit : public testenv::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ClearRegistrations();
        RegisterProgramForms();
    }
    void TearDown() override {
        ClearRegistrations();
        ProgramTest::TearDown();
    }
};

// The caption tests below walk knownClasses(), so a form missing from it would escape them; this
// test ties that list to the forms the program registers. Names are compared in lower case, and an
// empty registry fails, as the loop would otherwise prove nothing.
TEST_F(CaptionFit, EveryRegisteredFormIsAmongTheFormsWalked) {
    QSet<QString> known;
    for (const kit::FormClass& c : kit::Forms::knownClasses()) known.insert(c.name.toLower());
    const QList<kit::FormType> registered = RegisteredForms();
    ASSERT_FALSE(registered.isEmpty());
    for (const kit::FormType& f : registered)
        EXPECT_TRUE(known.contains(f.name.toLower())) << f.name.toStdString();
}

// Gathers the misfits of all forms before failing, so one run names them all. An empty overflow
// text means the caption fits. The count of captions guards against a pass with next to nothing
// checked.
TEST_F(CaptionFit, EveryCaptionFitsItsControlAtItsFont) {
    QStringList misfits;
    int captions = 0;
    for (const kit::FormClass& c : kit::Forms::knownClasses()) {
        std::unique_ptr<kit::Form> form(c.create());
        saveScreenshot(*form);
        for (const kit::Control* control : form->controls()) {
            if (!control->caption().isEmpty()) ++captions;
            const QString overflow = kit::captionOverflow(*control);
            if (overflow.isEmpty() || kClippedOnPurpose.contains(where(*control))) continue;
            misfits << QStringLiteral("%1 \"%2\": %3")
                           .arg(where(*control), control->caption(), overflow);
        }
    }
    EXPECT_GT(captions, 100);
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
}

// A simple combo's list is always open, so every choice must be in view without scrolling.
TEST_F(CaptionFit, EverySimpleComboShowsItsWholeList) {
    QStringList misfits;
    for (const kit::FormClass& c : kit::Forms::knownClasses()) {
        std::unique_ptr<kit::Form> form(c.create());
        for (const kit::Control* control : form->controls()) {
            const auto* combo = dynamic_cast<const kit::ComboBox*>(control);
            if (!combo || combo->style() != kit::ComboSimple) continue;
            form->window()->show();  // a list lays itself out once shown
            const auto* list = combo->widget()->findChild<QListView*>();
            if (!list) {
                misfits << where(*control) + QStringLiteral(": no open list");
                continue;
            }
            // contains() wants a row's rectangle wholly inside, so a row cut at the edge counts as
            // out of view too. The viewport leaves out the list's frame and scroll bars.
            const QRect room = list->viewport()->rect();
            for (int i = 0; i < combo->listCount(); ++i)
                if (!room.contains(list->visualRect(list->model()->index(i, 0))))
                    misfits << where(*control) +
                                   QStringLiteral(": \"%1\" out of view").arg(combo->list(i));
        }
    }
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
}

// --- players' names ---------------------------------------------------------------------

// Every label that shows a player's name, by form (Practice's centre label shows the out
// number, no name).
const QSet<QString> kNoNameShown = {QStringLiteral("frmDisplayPR.labName(0)")};
// Name labels too narrow for a name of 20 capitals even at the smallest size: the statistics
// grid's name column (97 px) ends such a name in an ellipsis.
const QSet<QString> kLongNamesCut = {QStringLiteral("frmStatistics.labName")};
// Kept by hand: a form with a new name label must be added here, or the label goes unchecked for
// long names.
const QList<QPair<const char*, const char*>> kNameLabels = {
    {"frmDisplay01", "labName"},    {"frmDisplayCricket", "labName"},
    {"frmDisplayUO", "labName"},    {"frmDisplayBT", "labName"},
    {"frmDisplayPR", "labName"},    {"frmDisplayClock", "labName"},
    {"frmDisplayHunt", "labName"},  {"frmDisplayFB", "labName"},
    {"frmGameOver", "labPlayer"},   {"frmGameOver", "statPlayer"},
    {"frmGameOver", "labMVPName"},  {"frmGameOver", "labMVPPlay"},
    {"frmStats", "labStatsPlayer"}, {"frmStats", "labNext"},
    {"frmEditNames", "labName"},    {"frmStatistics", "labName"},
};

// The longest run of `letter` that the name boxes take as a new name.
QString longestAcceptedName(QChar letter) {
    // Adds letters until the next one is refused, so it ends because NewNameRefusal sets a limit
    // on length. The loop tries two letters and up; the check after it covers a single letter that
    // is refused by itself.
    QString name(1, letter);
    while (NewNameRefusal(name + letter).isEmpty()) name += letter;
    EXPECT_TRUE(NewNameRefusal(name).isEmpty());
    return name;
}

// Each name label with a long name in it, saved as drawn and as it would be drawn
// unshrunk, when DARTS_SCREENSHOTS names a folder.
void saveNameScreenshots(kit::Form& form, const QList<kit::Label*>& labels) {
    const QString folder = qEnvironmentVariable("DARTS_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    form.window()->show();
    const QString stem =
        folder + QLatin1Char('/') + form.formName() + QLatin1Char('-') + labels.first()->name();
    form.window()->grab().save(stem + QStringLiteral("-long-names.png"));
    // Shrinking is turned off for the second picture and on again afterwards, the setting the test
    // requires of the labels.
    for (kit::Label* l : labels) l->setShrinkToFit(false);
    form.window()->grab().save(stem + QStringLiteral("-long-names-unshrunk.png"));
    for (kit::Label* l : labels) l->setShrinkToFit(true);
}

// Puts five names into each name label. All five must stay within the label; the three ordinary
// ones must also be drawn whole, apart from labels in kLongNamesCut. The two longest accepted
// names may be shortened.
TEST_F(CaptionFit, EveryNameLabelShowsALongNameWholeAndTheLongestAcceptedOneWithinIt) {
    // Names seen cut at both ends on the boards, and the widest names a name box takes.
    const QStringList longNames = {QStringLiteral("MAXIMILIAN ALEXANDER"),
                                   QStringLiteral("BARTHOLOMEW_SMITH"),
                                   QStringLiteral("CHRISTOPHER LONGNAME")};
    const QString longestLatin = longestAcceptedName(QLatin1Char('W'));
    const QString longestCyrillic = longestAcceptedName(QChar(0x0416));  // Zhe
    EXPECT_GT(longestLatin.size(), 200);
    EXPECT_GT(longestCyrillic.size(), 100);

    QStringList misfits;
    for (const auto& [formName, labelName] : kNameLabels) {
        const QString where = QStringLiteral("%1.%2").arg(formName, labelName);
        std::unique_ptr<kit::Form> form;
        for (const kit::FormClass& c : kit::Forms::knownClasses())
            if (c.name.compare(QLatin1String(formName), Qt::CaseInsensitive) == 0)
                form.reset(c.create());
        ASSERT_TRUE(form) << formName;
        const QString name = QString::fromLatin1(labelName);
        // A failed ASSERT ends the whole test here, since form->label() below needs the control to
        // exist. indexes() is empty for a label outside an array, for which -1 stands in.
        ASSERT_TRUE(form->hasControl(name, form->indexes(name).value(0, -1))) << qPrintable(where);
        QList<kit::Label*> labels;
        for (int i : form->indexes(name).isEmpty() ? QList<int>{-1} : form->indexes(name))
            labels << &form->label(name, i);
        for (kit::Label* l : labels) {
            const QString at = where + QStringLiteral("(%1)").arg(l->index());
            // kNoNameShown is matched with the index, so one label of an array can be left out;
            // kLongNamesCut goes without it and covers the whole array.
            if (kNoNameShown.contains(at)) continue;
            if (!l->shrinkToFit()) misfits << at + QStringLiteral(": does not shrink to fit");
            for (const QString& shown : longNames + QStringList{longestLatin, longestCyrillic}) {
                l->setCaption(shown);
                const QString overflow = kit::captionOverflow(*l);
                if (!overflow.isEmpty())
                    misfits << QStringLiteral("%1 \"%2\": %3").arg(at, shown.left(24), overflow);
                // The drawn text is compared with the caption because a name that ends in an
                // ellipsis fits its label and yet is not whole.
                if (longNames.contains(shown) && l->shown().text != shown &&
                    !kLongNamesCut.contains(where))
                    misfits << QStringLiteral("%1 \"%2\": shown as \"%3\"")
                                   .arg(at, shown, l->shown().text);
            }
            // Picks a name for the screenshot. In C++ -1 % 3 is -1, so a label outside an array
            // takes name 0; label 4 takes name 1.
            l->setCaption(longNames[l->index() % 3 < 0 ? 0 : l->index() % 3]);
            for (kit::Control* c = l; c; c = c->container()) c->setVisible(true);
        }
        saveNameScreenshots(*form, labels);
    }
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
}

// --- texts in pictures ------------------------------------------------------------------

QTransform parseTransform(const QString& text) {
    // An SVG list applies its last step first, and Qt multiplies with the first-applied matrix on
    // the left, so each step read goes in front of t. For translate(10) scale(2) an x of 5 becomes
    // 10, then 20; the other way round would give 30. Empty text gives the identity.
    QTransform t;
    static const QRegularExpression step(QStringLiteral(R"((\w+)\s*\(([^)]*)\))"));
    for (auto it = step.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QList<double> v;
        for (const QString& n :
             m.captured(2).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts))
            v << n.toDouble();
        const QString op = m.captured(1);
        // A missing second number means 0 for translate and the first number again for scale:
        // translate(5) moves by 5, 0 and scale(2) scales by 2, 2. A step with another name fails
        // the test, so that no text is quietly measured in a wrong place.
        if (op == QLatin1String("translate") && !v.isEmpty())
            t = QTransform::fromTranslate(v[0], v.value(1)) * t;
        else if (op == QLatin1String("scale") && !v.isEmpty())
            t = QTransform::fromScale(v[0], v.size() > 1 ? v[1] : v[0]) * t;
        else if (op == QLatin1String("rotate") && !v.isEmpty())
            t = QTransform().rotate(v[0]) * t;
        else
            ADD_FAILURE() << "transform not understood: " << text.toStdString();
    }
    return t;
}

// An attribute that is absent leaves the parent's value, so a tspan differs from its text only in
// what it states. setPixelSize takes whole pixels, and at 64 times the size the rounding shifts
// little: 12.3 becomes 787, or 12.297.
QFont svgFont(const QXmlStreamAttributes& a, const QFont& inherited) {
    QFont f = inherited;
    if (a.hasAttribute(QStringLiteral("font-family")))
        f.setFamily(a.value(QStringLiteral("font-family")).toString());
    if (a.hasAttribute(QStringLiteral("font-size")))
        f.setPixelSize(qRound(a.value(QStringLiteral("font-size")).toDouble() * 64));  // 64x
    if (a.hasAttribute(QStringLiteral("font-weight")))
        f.setBold(a.value(QStringLiteral("font-weight")) == QLatin1String("bold"));
    return f;
}

struct PictureText {
    QString content;
    QRectF ink;  // in the picture's own units
};

// One <text> element with its <tspan> runs, measured at 64 times its size for precision.
PictureText readText(QXmlStreamReader& xml, const QTransform& t) {
    // Expects the reader at the start of a text element and leaves it at that element's end, so
    // the caller's loop meets none of the runs inside.
    const QXmlStreamAttributes a = xml.attributes();
    const double x = a.value(QStringLiteral("x")).toDouble();
    const double y = a.value(QStringLiteral("y")).toDouble();
    const QString anchor = a.value(QStringLiteral("text-anchor")).toString();
    const double spacing = a.value(QStringLiteral("letter-spacing")).toDouble();
    const bool preserve = a.value(QStringLiteral("xml:space")) == QLatin1String("preserve");
    // A stack of fonts: a child element pushes its own and its end pops it. The text's own end
    // leaves the loop first, so the bottom font stays and last() is valid throughout.
    QList<QFont> fonts{svgFont(a, QFont())};
    QString content;
    double advance = 0, top = 0, bottom = 0;
    // Runs are laid end to end. Glyph measures are divided by 64, but letter spacing is already in
    // picture units and counts once per character: a measured 1280 for 6 characters with a spacing
    // of 0.5 adds 20 + 3 = 23. White space between elements collapses to an empty run and is
    // dropped, unless the text preserves it.
    auto addRun = [&](QString run) {
        if (!preserve) run = run.simplified();
        if (run.isEmpty()) return;
        const QFontMetricsF fm(fonts.last());
        advance += fm.horizontalAdvance(run) / 64 + spacing * run.size();
        const QRectF ink = fm.tightBoundingRect(run);
        top = std::min(top, ink.top() / 64);
        bottom = std::max(bottom, ink.bottom() / 64);
        content += run;
    };
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::Characters)
            addRun(xml.text().toString());
        else if (token == QXmlStreamReader::StartElement)
            fonts << svgFont(xml.attributes(), fonts.last());
        else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("text")) break;
            fonts.removeLast();
        }
    }
    // The anchor can be applied once the whole advance is known. With x at 100 and an advance of
    // 40 the text starts at 80 for middle, 60 for end and 100 otherwise.
    double left = x;
    if (anchor == QLatin1String("middle"))
        left -= advance / 2;
    else if (anchor == QLatin1String("end"))
        left -= advance;
    // For rotated text mapRect gives the upright box around it, which can then be compared with
    // the upright view box.
    return {content, t.mapRect(QRectF(left, y + top, advance, bottom - top))};
}

TEST_F(CaptionFit, EveryTextInAPictureLiesInsideThePicture) {
    QStringList misfits;
    int texts = 0;
    const QString root = QStringLiteral(DARTS_ASSETS_DIR) + QStringLiteral("/pictures");
    for (QDirIterator it(root, {QStringLiteral("*.svg")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString picture = QDir(root).relativeFilePath(file.fileName());
        QXmlStreamReader xml(&file);
        QRectF view;
        // The identity at the bottom stays, since group starts push and group ends pop in pairs,
        // so last() is valid outside any group.
        QList<QTransform> transforms{QTransform()};
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g"))
                transforms.removeLast();
            if (token != QXmlStreamReader::StartElement) continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("svg")) {
                const QStringList v =
                    a.value(QStringLiteral("viewBox")).toString().split(QLatin1Char(' '));
                view = QRectF(v.value(0).toDouble(), v.value(1).toDouble(), v.value(2).toDouble(),
                              v.value(3).toDouble());
            } else if (xml.name() == QLatin1String("g")) {
                // The group's own transform goes on the left, so it is applied before those of the
                // groups around it.
                transforms << parseTransform(a.value(QStringLiteral("transform")).toString()) *
                                  transforms.last();
            } else if (xml.name() == QLatin1String("text")) {
                const PictureText text = readText(xml, transforms.last());
                ++texts;
                const QString key = picture + QStringLiteral(": ") + text.content;
                // Half a unit of slack for anti-aliased edges.
                if (!view.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text.ink) &&
                    !kClippedOnPurpose.contains(key)) {
                    const QRectF in = text.ink;
                    misfits << QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                                   .arg(key)
                                   .arg(in.left(), 0, 'f', 1)
                                   .arg(in.top(), 0, 'f', 1)
                                   .arg(in.width(), 0, 'f', 1)
                                   .arg(in.height(), 0, 'f', 1)
                                   .arg(view.width())
                                   .arg(view.height());
                }
            }
        }
        // A broken file also ends the loop through atEnd(), so the error has to be asked for, or
        // the rest of the picture would pass unread.
        EXPECT_FALSE(xml.hasError()) << picture.toStdString();
    }
    // A wrong or empty folder would otherwise pass with no text checked.
    EXPECT_GT(texts, 100);
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
