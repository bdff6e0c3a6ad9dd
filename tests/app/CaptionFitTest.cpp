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

TEST_F(CaptionFit, EveryRegisteredFormIsAmongTheFormsWalked) {
    QSet<QString> known;
    for (const kit::FormClass& c : kit::Forms::knownClasses()) known.insert(c.name.toLower());
    const QList<kit::FormType> registered = RegisteredForms();
    ASSERT_FALSE(registered.isEmpty());
    for (const kit::FormType& f : registered)
        EXPECT_TRUE(known.contains(f.name.toLower())) << f.name.toStdString();
}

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
            const QRect room = list->viewport()->rect();
            for (int i = 0; i < combo->listCount(); ++i)
                if (!room.contains(list->visualRect(list->model()->index(i, 0))))
                    misfits << where(*control) +
                                   QStringLiteral(": \"%1\" out of view").arg(combo->list(i));
        }
    }
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
}

// --- texts in pictures ------------------------------------------------------------------

QTransform parseTransform(const QString& text) {
    QTransform t;
    static const QRegularExpression step(QStringLiteral(R"((\w+)\s*\(([^)]*)\))"));
    for (auto it = step.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QList<double> v;
        for (const QString& n :
             m.captured(2).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts))
            v << n.toDouble();
        const QString op = m.captured(1);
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
    const QXmlStreamAttributes a = xml.attributes();
    const double x = a.value(QStringLiteral("x")).toDouble();
    const double y = a.value(QStringLiteral("y")).toDouble();
    const QString anchor = a.value(QStringLiteral("text-anchor")).toString();
    const double spacing = a.value(QStringLiteral("letter-spacing")).toDouble();
    const bool preserve = a.value(QStringLiteral("xml:space")) == QLatin1String("preserve");
    QList<QFont> fonts{svgFont(a, QFont())};
    QString content;
    double advance = 0, top = 0, bottom = 0;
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
    double left = x;
    if (anchor == QLatin1String("middle"))
        left -= advance / 2;
    else if (anchor == QLatin1String("end"))
        left -= advance;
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
        EXPECT_FALSE(xml.hasError()) << picture.toStdString();
    }
    EXPECT_GT(texts, 100);
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
