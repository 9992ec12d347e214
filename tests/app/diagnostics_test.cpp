/*
 * Checks that reported messages pile up in one text and that a reset empties it.
 */
#include <gtest/gtest.h>

#include "app/Quenbry_Unit.h"

namespace {

TEST(Diagnostics, MessagesAccumulateEachAfterASeparator) {
  ResetGameState();
  EXPECT_EQ(gDiagnosticPending, 0);
  EXPECT_EQ(gDiagnosticText, "");
  ReportDiagnostic("первое");
  EXPECT_EQ(gDiagnosticText, "; первое");
  EXPECT_EQ(gDiagnosticPending, 1);
  ReportDiagnostic("second");
  // Even an empty message adds its separator, hence the trailing "; ".
  ReportDiagnostic("");
  EXPECT_EQ(gDiagnosticText, "; первое; second; ");
  ResetGameState();
  EXPECT_EQ(gDiagnosticPending, 0);
  EXPECT_EQ(gDiagnosticText, "");
}

}  // namespace
