#include "app/state/diagnostics.h"

// Empty ({}) is each one's start, for its definition and for ResetDiagnostics.
std::string gDiagnosticText{};
uint8_t gDiagnosticPending{};

void ReportDiagnostic(std::string_view message) {
  gDiagnosticPending = 1;
  // The label shows the text from its start and has room for a few thousand characters,
  // so a message that recurs every tick would only grow memory and wrapping time.
  if (gDiagnosticText.size() + 2 + message.size() > kDiagnosticTextLimit) return;
  gDiagnosticText += "; ";
  gDiagnosticText += message;
}

void ResetDiagnostics() {
  gDiagnosticText = {};
  gDiagnosticPending = {};
}
