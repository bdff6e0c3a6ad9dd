/*
 * Dresses a form the caller owns: one function sets its frame and title picture, the other adds
 * the two buttons, and neither keeps state or closes the form, so the callbacks handed in must do
 * that.
 */
#include "shell/SettingsScreen.h"

#include "platform/Kit.h"

using namespace kit::palette;

namespace {
constexpr double kButtonWidth = 1215, kButtonHeight = 495;
}  // namespace

kit::Image& SettingsScreenFrame(kit::Form& f, double width, double height,
                                const QString& titlePicture) {
    f.setBorderStyle(kit::BorderStyle::None);
    f.setShowInTaskbar(false);
    f.setBackColor(kBlack);
    f.move(0, 0, width, height);

    f.addShape(QStringLiteral("shpEdge")).at(0, 0, width, height).setBorderColor(0x808080);
    return f.addImage(QStringLiteral("imgTitle")).setStretch(true).setPicture(titlePicture);
}

void SettingsScreenButtons(kit::Form& f, double okLeft, double cancelLeft, double top,
                           std::function<void()> ok, std::function<void()> cancel) {
    f.addButton(QStringLiteral("cmdOK"))
        .at(okLeft, top, kButtonWidth, kButtonHeight)
        .back(kBlack)
        .setPicture(QStringLiteral("options/ok"))
        .onClick = std::move(ok);
    // The reference is kept because the button is needed again below: assigning to `onClick`
    // yields the function, not the button, so one chain could not also serve `setCancelButton`.
    kit::Button& cancelButton = f.addButton(QStringLiteral("cmdCancel"))
                                    .at(cancelLeft, top, kButtonWidth, kButtonHeight)
                                    .back(kBlack)
                                    .setPicture(QStringLiteral("options/cancel"));
    cancelButton.onClick = std::move(cancel);
    f.setCancelButton(&cancelButton);
}
