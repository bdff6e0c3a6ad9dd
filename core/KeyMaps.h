#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Board models, their key files and the key map of the player whose dart is decoded.

// Reads the four key files. A file that is missing or damaged (a value before "END" that
// is no key code, or fewer than the 62 segment keys; the board buttons may be left out)
// stops the program with a message naming it.
void LoadKeyFiles();
void LoadBoardModel();
void BuildPlayerRemoteTable();
void SelectPlayerKeyMap();

// The four model texts, in key-file order; compared exactly.
const QStringList& BoardModelNames();
bool IsBoardModel(const QString& model);
// "\keyfiles\<model>.txt"
QString KeyFileOf(const QString& model);
constexpr const char* kBoardModelFile = "\\game\\model.txt";

// The board-model dialog, installed by the shell: it shows the dialog and pumps events
// until G.ModelDialogDone. Without one, an invalid board model stops start-up with a
// message naming the model file.
void setBoardModelDialog(std::function<void()> dialog);
