#pragma once
// The paths of the monster models' bones that special-attack effects hang on.
#include <string>

namespace Korvel::MonsterBones {

inline const std::string kRightHand =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R "
    "Forearm/Bip001 R Hand";
inline const std::string kLeftHand =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L "
    "Forearm/Bip001 L Hand";
inline const std::string kRightFingerTip =
    kRightHand + "/Bip001 R Finger1/Bip001 R Finger11/Bip001 R Finger12/Bip001 R Finger1Nub";
inline const std::string kRightHandBone019 = kRightHand + "/Bone019";

}  // namespace Korvel::MonsterBones
