// Flat colour, opaque: screens in the scene, signs, the CT picture.
//! queue opaque
//! color _Color 1 1 1 1
//! texture _MainTex
//! vector _MainTex_ST 1 1 0 0
#include "flat.glsl"
