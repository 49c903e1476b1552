#pragma once

#include <functional>
#include <set>
#include <string>

namespace clipora::clip_check {

// Runs other libraries' cases from DIR/ops/*.cases (every operation) and
// DIR/single-ring/*.cases (the intersection of two rings) through the overlay, the
// symmetric operations in both argument orders, against their exact references (see
// PeerMismatch). Prints a line for each failure and a summary per file and operation;
// 0 when every case passes or DIR is absent (said so), 1 otherwise. A failure of a case
// and operation in `known` ("CASE:OPERATION", the operation as the case file names it) is
// tolerated and counted apart, and its passing is reported.
int RunPeerCases(const std::string& dir, const std::set<std::string, std::less<>>& known);

}  // namespace clipora::clip_check
