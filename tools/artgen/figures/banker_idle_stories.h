// The banker's idle stories, each posed at a beat: frame 1 .. its own length, where the
// first and last beat are the front stand.
#pragma once

#include "tools/artgen/figures/shot.h"

namespace character_art {

// At the desk of his day: time, calls, coffee, the paper, greetings.
Shot CheckWatchIdle(double beat);
Shot TapFootIdle(double beat);
Shot PhoneCallIdle(double beat);
Shot CoffeeIdle(double beat);
Shot NewspaperIdle(double beat);
Shot WaveIdle(double beat);
// Money in his hands.
Shot CountNotesIdle(double beat);
Shot CalculatorIdle(double beat);
Shot JuggleCoinsIdle(double beat);
Shot FlipCoinIdle(double beat);
Shot RisingChartIdle(double beat);
Shot StampIdle(double beat);
// Looking after himself.
Shot ScratchHeadIdle(double beat);
Shot SneezeIdle(double beat);
Shot StraightenTieIdle(double beat);
Shot YawnStretchIdle(double beat);
Shot SmoothHairIdle(double beat);
Shot PolishGlassesIdle(double beat);

}  // namespace character_art
