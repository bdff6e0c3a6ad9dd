#pragma once
#include <QString>
#include <cstdint>

// The segment index 0..67 that numbers every segment and board button; the key maps are
// indexed by it. 0 "M00", 1..20 "S01".."S20", 21..40 "D01".."D20", 41..60 "T01".."T20",
// 61 "S25", 62 "D25", 63..67 "SKIP", "LEFT", "RIGHT", "UP", "DOWN".
constexpr int kSegmentCount = 68;
constexpr int kFirstCommandIndex = 63;

QString SegmentCodeAt(int index);  // "" outside 0..67
// The index of a segment code or command; -1 for a text that is neither.
std::int16_t SegmentIndex(const QString& code);
