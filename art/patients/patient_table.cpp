/*
 * Holds the constant rows that describe the patients and hands them out by reference, so callers
 * share one array and copy what they want to keep. PatientRecipes walks it and makes one recipe
 * for each row. A row's number goes into the names of its output files, so two rows must not share
 * one.
 */
#include "art/patients/patient_look.h"

namespace art {

// Keep README.md in step with this table.
const std::array<PatientLook, 12>& AllPatientLooks() {
    using H = HairStyle;
    using B = Beard;
    // Rows are filled by position in the order of PatientLook's fields. The five colours are plain
    // ints, so swapping two of them still compiles. A missing row compiles too and leaves a zeroed
    // patient with number 0.
    static const std::array<PatientLook, 12> looks = {{
        // no  female skin      hair      eyes      cap       clothes   fat    muscle broad age   hair      beard
        // freckles limbs
        {1, false, 0xedad88, 0x5a3622, 0x3f8fc8, 0x5aa2f0, 0x3f66b8, 0.15f, 0.6f, 0.5f, 0.2f, H::Short, B::None, false,
         false},
        {2, true, 0x9a6240, 0x1e1616, 0x6a3c1e, 0xb08cf0, 0x7a5cc8, 0.1f, 0.1f, 0, 0.25f, H::Long, B::None, false,
         false},
        {3, false, 0xf6c4a8, 0xc9c9cc, 0x5a9a6a, 0x62cf9a, 0x2f8f78, 1.0f, 0, 0.35f, 0.9f, H::Cropped, B::Moustache,
         false, false},
        {4, true, 0xf3c2a0, 0xa0522d, 0x4f8a5a, 0xffa3b5, 0xe0607e, 0.35f, 0.1f, 0, 0.45f, H::Bob, B::None, false,
         false},
        {5, false, 0xc88c5e, 0x2a1c16, 0x7a4a20, 0xffb04a, 0xd8683c, -0.2f, 1.2f, 0.65f, 0.35f, H::Short, B::Full,
         false, false},
        {6, true, 0xe9b98f, 0x141414, 0x4a2e1a, 0x6fd3e0, 0x2a9db0, 0, 0.2f, 0, 0.2f, H::Bob, B::None, false, false},
        {7, false, 0x7a4a2e, 0x161010, 0x3e2414, 0x9fd36a, 0x4f8f3a, 0.45f, 1.0f, 1.0f, 0.4f, H::Cropped, B::Stubble,
         false, false},
        {8, true, 0xf2c9b4, 0xe4e4e8, 0x6f86a0, 0xc7a8ef, 0x8f6fc8, 0.8f, 0, 0, 0.9f, H::Curly, B::None, false, false},
        {9, false, 0xf0b894, 0xb5562a, 0x5f9a70, 0xff8f7a, 0xc94a4a, -0.35f, 0.15f, 0.6f, 0.1f, H::Short, B::None, true,
         false},
        {10, true, 0xb67a52, 0x2a1810, 0x5a3414, 0xffd36a, 0xe09a2a, 0.55f, 0.1f, 0, 0.55f, H::Curly, B::None, false,
         false},
        {11, false, 0xe2a57c, 0xd2a85a, 0x3f7fb8, 0x7ab8ff, 0x3a4f9a, 0.3f, 0.5f, 0.5f, 0.5f, H::Short, B::Stubble,
         false, true},
        {12, true, 0x8a5436, 0x1a1210, 0x4a2a14, 0xff9ec8, 0xc44d8a, 0.2f, 0.2f, 0, 0.3f, H::Long, B::None, false,
         true},
    }};
    // Built on the first call, so it is ready even for PatientRecipes, which runs during static
    // initialisation.
    return looks;
}

}  // namespace art
