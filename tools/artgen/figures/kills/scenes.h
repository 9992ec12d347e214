// The ten kill scenes: attack k of abay and death k of a banker start in the same
// tick and advance frame for frame, so each pair is drawn as one piece of choreography.
// The victim faces abay, down or right, from where the staging kit (staging.h) puts him.
#pragma once

#include "tools/artgen/figures/body/shot.h"

namespace character_art {

inline constexpr int kKillScenes = 10;

// Frame 1..count of attack k (abay) and death k (the struck banker), k counted from 1.
Shot AbayAttackShot(int attack, bool facingUp, int frame, int count);
Shot BankerDeathShot(int death, bool facingRight, int frame, int count);

Shot AbayAttack1(bool facingUp, int frame, int count);
Shot AbayAttack2(bool facingUp, int frame, int count);
Shot AbayAttack3(bool facingUp, int frame, int count);
Shot AbayAttack4(bool facingUp, int frame, int count);
Shot AbayAttack5(bool facingUp, int frame, int count);
Shot AbayAttack6(bool facingUp, int frame, int count);
Shot AbayAttack7(bool facingUp, int frame, int count);
Shot AbayAttack8(bool facingUp, int frame, int count);
Shot AbayAttack9(bool facingUp, int frame, int count);
Shot AbayAttack10(bool facingUp, int frame, int count);

Shot BankerDeath1(bool facingRight, int frame, int count);
Shot BankerDeath2(bool facingRight, int frame, int count);
Shot BankerDeath3(bool facingRight, int frame, int count);
Shot BankerDeath4(bool facingRight, int frame, int count);
Shot BankerDeath5(bool facingRight, int frame, int count);
Shot BankerDeath6(bool facingRight, int frame, int count);
Shot BankerDeath7(bool facingRight, int frame, int count);
Shot BankerDeath8(bool facingRight, int frame, int count);
Shot BankerDeath9(bool facingRight, int frame, int count);
Shot BankerDeath10(bool facingRight, int frame, int count);

}  // namespace character_art
