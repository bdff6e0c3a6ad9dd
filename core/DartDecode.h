#pragma once

// Turns one key code into the current player's dart or command in G.DartInput: the
// segment, multiplier, number and points, the bull counts, the game statistics, the
// per-dart history and the hit sounds. A key that matches nothing sets
// G.UnknownKeyFlag (not while G.DecodeOnly) and changes nothing else; 1000 (the game is
// abandoned) is left alone. With G.DecodeOnly set only SegmentCode is written.
void DecodeDartKey(int keyCode);
