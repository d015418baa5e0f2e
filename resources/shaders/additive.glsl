// Flat colour added to what is behind: sparks, glows, the laser. Writes no depth; alpha scales what is added.
//! queue transparent
//! blend additive
//! zwrite off
//! cull off
//! color _Color 1 1 1 1
//! texture _MainTex
//! vector _MainTex_ST 1 1 0 0
#include "flat.glsl"
