#pragma once
#include <QtTest/QTest>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Kit.h"

namespace testenv {

// An empty form that records the keys it is given and how it was unloaded.
class frmProbe : public kit::Form {
public:
    static constexpr const char* kName = "frmProbe";
    frmProbe() : Form(kName) { move(0, 0, 4800, 3600); }

    std::vector<std::pair<int, int>> downs, ups;  // (key code, shift)
    std::function<void(int keyCode)> whenKeyDown;
    bool refuseUnload = false;
    int unloadCalls = 0;

    std::vector<int> downKeys() const {
        std::vector<int> keys;
        for (const auto& d : downs) keys.push_back(d.first);
        return keys;
    }
    void Form_KeyDown(int keyCode, int shift) override {
        downs.emplace_back(keyCode, shift);
        if (whenKeyDown) whenKeyDown(keyCode);
    }
    void Form_KeyUp(int keyCode, int shift) override { ups.emplace_back(keyCode, shift); }
    void Form_Unload(bool& cancel) override {
        ++unloadCalls;
        cancel = refuseUnload;
    }
};

// Shows the form and waits until it is the active window, as a player would see it.
inline bool showActive(kit::Form& form) {
    form.show();
    return QTest::qWaitForWindowActive(form.window());
}

}  // namespace testenv
