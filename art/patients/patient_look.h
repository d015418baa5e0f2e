// What makes each of the twelve patients a different person. One recipe reads these to sculpt them all.
// Odd numbers are men, even numbers women; the table itself is in patient_table.cpp and README.md.
#pragma once

#include <array>

namespace art {

enum class HairStyle { Short, Cropped, Long, Bob, Curly };
enum class Beard { None, Stubble, Moustache, Full };

struct PatientLook {
    int number;
    bool female;
    // sRGB colours
    int skin, hair, eyes, cap, clothes;
    float fat;     // -0.35 (lean) to 1 (round)
    float muscle;  // 0 to 1.2
    float broad;   // 0 to 1: a wider ribcage and shoulders
    float age;     // 0 (young) to 1 (old): lighter brows, softer and duller skin
    HairStyle hairStyle;
    Beard beard;
    bool freckles;
    bool separateLimbs;  // forearms and lower legs as meshes of their own, for the amputation cases
};

const std::array<PatientLook, 12>& AllPatientLooks();

}  // namespace art
