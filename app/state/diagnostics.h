// The diagnostics channel: messages for the error label, gathered as they come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern std::string gDiagnosticText;  // every message so far, each after "; "
extern uint8_t gDiagnosticPending;
// Far more than ErrorLabel can show at any screen size; whole messages beyond it are dropped.
inline constexpr std::size_t kDiagnosticTextLimit = 16384;

void ReportDiagnostic(std::string_view message);

// No message, none pending.
void ResetDiagnostics();
