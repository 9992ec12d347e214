// The banker's idle stories, each posed at a beat f: frame 1 .. its own length, where the
// first and last beat are the front stand.
#pragma once

#include "tools/artgen/figures/body/shot.h"

namespace character_art {

// At the desk of his day: time, calls, coffee, the paper, greetings.
Shot CheckWatchIdle(double f);
Shot TapFootIdle(double f);
Shot PhoneCallIdle(double f);
Shot CoffeeIdle(double f);
Shot NewspaperIdle(double f);
Shot WaveIdle(double f);
// Money in his hands.
Shot CountNotesIdle(double f);
Shot CalculatorIdle(double f);
Shot JuggleCoinsIdle(double f);
Shot FlipCoinIdle(double f);
Shot RisingChartIdle(double f);
Shot StampIdle(double f);
// Looking after himself.
Shot ScratchHeadIdle(double f);
Shot SneezeIdle(double f);
Shot StraightenTieIdle(double f);
Shot YawnStretchIdle(double f);
Shot SmoothHairIdle(double f);
Shot PolishGlassesIdle(double f);

}  // namespace character_art
