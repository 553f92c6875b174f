#pragma once
// Output held back instead of shown.

#include "common/console/output_channel.h"

#include <string>
#include <vector>

/// Output held back instead of shown, so that a computation can be tried and
/// its messages shown only when its results are the ones kept.
class HeldOutput {
public:
    /// Shows what was held, in order, as the channels would have shown it.
    void show() const;
    /// What was held as plain text, line ends as '\n' (to compare two outputs).
    std::string text() const;

private:
    friend class OutputChannel;
    struct Entry {
        OutputChannel* channel;
        ChannelEvent event;
        std::string text;
    };
    std::vector<Entry> entries_;
};

/// While it lives, what the output channels write goes into the HeldOutput
/// given. Only output is held: what runs under it must read no key.
class HoldOutput {
public:
    explicit HoldOutput(HeldOutput& into);
    ~HoldOutput();
    HoldOutput(const HoldOutput&) = delete;
    HoldOutput& operator=(const HoldOutput&) = delete;

private:
    HeldOutput* outer_;
};
