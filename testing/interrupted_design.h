#pragma once
// Test support: what sym-approx and asym-approx show when a key typed with
// the O command's answers ends the optimization and is then the command K.

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

inline constexpr const char* interruptedDesignLine = "Otimizaçäo interrompida: alvos näo atingidos";

/// The design is kept with the line that says so (no success, no refusal),
/// and K, the key that interrupted, repeats the line and forms P(s) and F(s).
inline void expectInterruptedDesignThenK(const std::string& screen) {
    const std::string line = interruptedDesignLine;
    const std::size_t ended = screen.find(line);
    ASSERT_NE(ended, std::string::npos) << screen;
    EXPECT_EQ(screen.find("Otimizaçäo completa"), std::string::npos);
    EXPECT_EQ(screen.find("näo convergiu"), std::string::npos) << "an interrupted design is not refused";
    const std::size_t again = screen.find(line, ended + 1);
    ASSERT_NE(again, std::string::npos) << "K was the next command: " << screen.substr(ended);
    const std::size_t p = screen.find("P(s)", again);
    ASSERT_NE(p, std::string::npos) << screen.substr(again);
    EXPECT_NE(screen.find("F(s)", p), std::string::npos);
}

}  // namespace testing_support
