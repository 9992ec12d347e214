// The ten kill scenes: attack k of the hero and death k of a banker start in the same
// tick and advance frame for frame, so each pair is drawn as one piece of choreography.
// Facing up, the victim stands about 25 px above the hero's frame box; facing left,
// about 43 px to its left. The victim faces the hero: down, or right.
#pragma once

#include "tools/artgen/figures/shot.h"

namespace character_art {

Shot HeroAttack1(bool facing_up, int frame, int count);
Shot HeroAttack2(bool facing_up, int frame, int count);
Shot HeroAttack3(bool facing_up, int frame, int count);
Shot HeroAttack4(bool facing_up, int frame, int count);
Shot HeroAttack5(bool facing_up, int frame, int count);
Shot HeroAttack6(bool facing_up, int frame, int count);
Shot HeroAttack7(bool facing_up, int frame, int count);
Shot HeroAttack8(bool facing_up, int frame, int count);
Shot HeroAttack9(bool facing_up, int frame, int count);
Shot HeroAttack10(bool facing_up, int frame, int count);

Shot BankerDeath1(bool facing_right, int frame, int count);
Shot BankerDeath2(bool facing_right, int frame, int count);
Shot BankerDeath3(bool facing_right, int frame, int count);
Shot BankerDeath4(bool facing_right, int frame, int count);
Shot BankerDeath5(bool facing_right, int frame, int count);
Shot BankerDeath6(bool facing_right, int frame, int count);
Shot BankerDeath7(bool facing_right, int frame, int count);
Shot BankerDeath8(bool facing_right, int frame, int count);
Shot BankerDeath9(bool facing_right, int frame, int count);
Shot BankerDeath10(bool facing_right, int frame, int count);

}  // namespace character_art
