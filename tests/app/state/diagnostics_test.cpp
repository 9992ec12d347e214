/*
 * Checks that reported messages collect in one text, each after "; ", with a pending flag set
 * until the reset, and that the text stays within a limit.
 */
#include "app/state/diagnostics.h"

#include <gtest/gtest.h>

namespace {

TEST(Diagnostics, MessagesAccumulateEachAfterASeparator) {
  ResetDiagnostics();
  EXPECT_EQ(gDiagnosticPending, 0);
  EXPECT_EQ(gDiagnosticText, "");
  ReportDiagnostic("первое");
  EXPECT_EQ(gDiagnosticText, "; первое");
  EXPECT_EQ(gDiagnosticPending, 1);
  ReportDiagnostic("second");
  ReportDiagnostic("");
  EXPECT_EQ(gDiagnosticText, "; первое; second; ");
  ResetDiagnostics();
  EXPECT_EQ(gDiagnosticPending, 0);
  EXPECT_EQ(gDiagnosticText, "");
}

TEST(Diagnostics, ARecurringMessageStopsGrowingTheTextWithoutCuttingAMessage) {
  ResetDiagnostics();
  ReportDiagnostic("первое");
  const std::string message = "картинка не найдена: bankers/idle_03.png";
  for (int tick = 0; tick < 10000; ++tick) ReportDiagnostic(message);
  EXPECT_LE(gDiagnosticText.size(), kDiagnosticTextLimit);
  // Each report adds the message plus 2 bytes of separator. One that no longer fits is dropped
  // whole, so the text may stop short of the limit by about one such entry at most.
  EXPECT_GT(gDiagnosticText.size(), kDiagnosticTextLimit - message.size() - 3);
  EXPECT_TRUE(gDiagnosticText.starts_with("; первое; " + message));
  EXPECT_TRUE(gDiagnosticText.ends_with("; " + message));
  EXPECT_EQ(gDiagnosticPending, 1);
  ResetDiagnostics();
}

}  // namespace
