// Flat colour blended over what is behind: smoke, shadows, decals. Writes no depth.
//! queue transparent
//! blend alpha
//! zwrite off
//! cull off
//! color _Color 1 1 1 1
//! texture _MainTex
//! vector _MainTex_ST 1 1 0 0
#include "flat.glsl"
