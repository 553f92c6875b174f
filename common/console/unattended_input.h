#pragma once
// Runs where nobody answers (batch mode): every question takes its default.

/// While one lives, every key read is Enter, at once and without reading the
/// keyboard: "Salvar?" saves nothing, a yes/no question keeps its letter, a
/// field its text, a list of choices its default. Nests.
class UnattendedInput {
public:
    UnattendedInput();
    ~UnattendedInput();
    UnattendedInput(const UnattendedInput&) = delete;
    UnattendedInput& operator=(const UnattendedInput&) = delete;
};

/// Whether an UnattendedInput lives.
bool inputUnattended();
