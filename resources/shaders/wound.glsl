// An open cut, drawn on a strip that lies on the skin.
//
// Across the strip, u runs between the two lips' values; the wound is drawn where u is within _HalfWidth (0.2) of
// 0.5. So lips at 0.3 and 0.7 or nearer fill the strip (a retracted wound), lips at 0 and 1 show its middle part,
// and lips far apart leave a thin line (a stitched one). v runs along the cut in world units, for its sheen.
// The side where u is above 0.5 is lit as the lip facing the key light. The vertices' alpha is the share of that
// width that shows along the cut (a cut's lens shape, pointed at its ends); without vertex colours it is 1.
//! queue transparent
//! blend alpha
//! zwrite off
//! cull off
//! float _Pull 0.2
//! float _HalfWidth 0.2
//! float _Alpha 1
#include "common.glsl"

uniform float _Pull;
uniform float _HalfWidth;
uniform float _Alpha;

#ifdef VERTEX
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out float vShare;

void main() {
    vUv = aUv;
    vShare = aColor.a;
    gl_Position = PulledClipPosition(aPosition, _Pull);
}
#endif

#ifdef FRAGMENT
in vec2 vUv;
in float vShare;
out vec4 fragColor;

const vec3 kInside = vec3(0.84, 0.20, 0.24);
const vec3 kFarWall = vec3(0.45, 0.06, 0.12);
const vec3 kNearWall = vec3(0.62, 0.10, 0.16);
// The cut's cream edge and then the skin of its lip, on the lit side and on the shaded side.
const vec3 kEdgeLit = vec3(0.80, 0.42, 0.30);
const vec3 kEdgeShaded = vec3(1.0, 0.82, 0.58);
const vec3 kLipLit = vec3(1.0, 0.85, 0.72);
const vec3 kLipShaded = vec3(0.88, 0.50, 0.42);

void main() {
    float across = (vUv.x - 0.5) / (_HalfWidth * max(vShare, 0.001));  // -1 and 1 at the wound's edges
    float t = abs(across);
    if (t > 1.0) discard;
    float along = vUv.y;
    vec3 c = kInside * (1.0 + 0.035 * sin(along * 34.0 + across * 3.0));
    // A wet glint that comes and goes along the shaded wall.
    c += 0.35 * smoothstep(0.1, 0.02, abs(across + 0.25)) * smoothstep(0.3, 0.8, sin(along * 7.0 - 2.0));
    c = mix(c, kFarWall, smoothstep(-0.05, 0.5, across));
    c = mix(c, kNearWall, smoothstep(-0.35, -0.55, across));
    c = mix(c, across > 0.0 ? kEdgeLit : kEdgeShaded, smoothstep(0.56, 0.64, t));
    c = mix(c, across > 0.0 ? kLipLit : kLipShaded, smoothstep(0.76, 0.84, t));
    fragColor = vec4(c, smoothstep(1.0, 0.84, t) * _Alpha);
}
#endif
