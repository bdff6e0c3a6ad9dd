#pragma once
#include <QString>

#include "core/Arrays.h"
#include "platform/Form.h"

// The roster editor: the whole roster as a grid of up to four columns of 25 rows (the
// 101st name a 26th row of the fourth), each row a delete tick, the name and EDIT; below
// it ADD PLAYER, OK and CANCEL. Renames and additions are made to the editor's own copy of
// the roster: OK stores it without the ticked names and rewrites the roster file, CANCEL
// stores nothing at all. Deleting a name never deletes that player's statistics files.
class frmEditNames : public kit::Form {
public:
    static constexpr const char* kName = "frmEditNames";
    frmEditNames();
    void Form_Load() override;
    void Form_KeyDown(int keyCode, int shift) override;

    void chkDelete_Click(int index);
    void cmdEdit_Click(int index);
    void cmdAdd_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // The name shown in row `index` (the editor's copy of the roster).
    QString rowName(int index) const { return names_[index]; }

private:
    void BuildGrid();
    void PlaceRow(int index);
    void ShowTick(int index);
    bool AskForName(const QString& prefill, QString* accepted);

    Arr<QString, 100> names_;     // the roster as edited
    Arr<QString, 100> original_;  // each row's name when the editor opened ("" for a new row)
    int builtRows_ = 0;           // rows 1..builtRows_ of the control arrays exist
};

// Where the grid puts things, in twips, for a roster whose last row is `rosterCount`
// (0..100): the form's size and the top and lefts of ADD PLAYER, OK and CANCEL.
struct RosterEditorLayout {
    double width, height;
    double buttonsTop;
    double addLeft, okLeft, cancelLeft;
};
RosterEditorLayout RosterEditorLayoutFor(int rosterCount);
// The column (0..3) and the place of a row within it (0..25) of grid row `index`.
int RosterColumnOf(int index);
int RosterRowInColumn(int index);

// The second line of the delete question.
extern const char* const kDeleteDetail;
