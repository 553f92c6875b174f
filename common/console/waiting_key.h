#pragma once
// A key that ended a computation is the menu's next command: the work that
// the command still does after it (the rest of a table item, the items after
// it) must neither stop for it again nor take it as an answer of its own.

/// While one lives, keyPressed() answers false: a key already waiting stays
/// for the menu, so that a frequency normalization does not stop at it, the
/// pole finder opens no dialog for it and the optimizations that follow run
/// to their end. A question that is asked still reads it. Nests.
class WaitingKeyKept {
public:
    WaitingKeyKept();
    ~WaitingKeyKept();
    WaitingKeyKept(const WaitingKeyKept&) = delete;
    WaitingKeyKept& operator=(const WaitingKeyKept&) = delete;
};
