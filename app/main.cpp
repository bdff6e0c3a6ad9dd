#include <QApplication>

#include "platform/Kit.h"

namespace {
// The start form: black, centred, and the end of the program when it is closed.
class frmStart : public kit::Form {
public:
    static constexpr const char* kName = "frmStart";
    frmStart() : Form(kName) {
        setBorderStyle(kit::BorderStyle::FixedSingle);
        setCaption(QStringLiteral("Dartboard Games"));
        setBackColor(0x000000);
        move(0, 0, 9600, 7200);
    }
    void Form_Load() override {
        centreOnScreen();
        show();
    }
    void Form_Unload(bool&) override { QCoreApplication::quit(); }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kit::initialise();
    kit::Forms::get<frmStart>();
    const int rc = app.exec();
    kit::Forms::destroyAll();
    return rc;
}
