#pragma once

// Board models, their key files and the key map of the player whose dart is decoded.
void LoadKeyFiles();
void LoadBoardModel();
void BuildPlayerRemoteTable();
void SelectPlayerKeyMap();
