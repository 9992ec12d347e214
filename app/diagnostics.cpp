/*
 * Gathers messages into one growing string, with "; " before each, and sets a flag that one is
 * waiting.
 */
#include "app/Quenbry_Unit.h"

std::string gDiagnosticText;
uint8_t gDiagnosticPending = 0;

void ReportDiagnostic(std::string_view message) {
  gDiagnosticText += "; ";
  gDiagnosticText += message;
  gDiagnosticPending = 1;
}
