#pragma once
#include "platform/Form.h"

// The fourth-down box: PUNT (1), FIELD GOAL (2) or GO FOR IT! (3), chosen with the board's
// keys, the PC keyboard or the mouse. Its load fills and shows it; Choose() then runs the
// choice to its end. A key pressed while the box has the focus is stored in
// DartInput.KeyCode, as the board's keys are.
class frm4down : public kit::Form {
public:
    static constexpr const char* kName = "frm4down";
    frm4down();
    // Title by Down, the points each choice needs, placed over the field, shown.
    void Form_Load() override;
    void Form_KeyDown(int keyCode, int shift) override;
    // Highlights the default entry and waits for keys until one selects; returns the
    // entry chosen. A computer, which presses no key, takes the default entry after its
    // shot delay. A game wait: an abandoned game unwinds from here.
    int Choose(bool computer = false);

    int selection() const { return selection_; }

private:
    void highlight(int entry, bool on);
    void moveTo(int entry);
    int selection_ = 3;
};

// The entry highlighted when the box opens: GO FOR IT! within 50 points of the goal,
// FIELD GOAL within 100, PUNT beyond.
int FourthDownDefault(int distanceToGoal);
// What a key does in the box: the new entry after `current`, or 0 when the key selects
// `current`, or `current` itself for a key the box does not take.
enum class FourthDownKey { Select, Next, Previous, Ignored };
FourthDownKey FourthDownKeyOf(int keyCode);
int FourthDownStep(int current, FourthDownKey key);
