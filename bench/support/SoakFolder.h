#pragma once
#include <QTemporaryDir>

// The fresh program folder a soak plays in: the assets copied in, the kit started on it
// with a fixed random seed and a recording sound player, and a names list of the
// computers COMP1 to COMP9. Set the platform (soakPlatform) before the QApplication and
// make the folder after it.
void soakPlatform();

class SoakFolder {
public:
    SoakFolder();
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};
