// The look's lighting: wrap lighting from the key light, a sky and ground ambient with baked occlusion, a warm
// tint in flesh's shadow, a studio reflection on metal, a highlight that turns sharp on wet things, and a rim.
// Albedo is linear; the result is display colour.
#include "common.glsl"

struct Surface {
    vec3 albedo;
    float opacity;
    float gloss;      // how tight the highlight is; above 0.6 it turns wet and sharp-edged
    float highlight;  // how bright it is
    float metal;
    float flesh;      // the warm tint in shadow
    float glow;       // shows the albedo unlit
    float sky;        // baked openness to the sky: ambient occlusion
    float key;        // baked openness to the key light: soft shadow
};

// The key light reaches 0.2 past the terminator; in the baked shadow 12 % of it remains.
const float kWrap = 0.2;
const float kShadowFloor = 0.12;
// A warm fill from the room's front (+z), where the surgeon stands.
const vec3 kFrontFill = vec3(0.17, 0.15, 0.13);
const vec3 kFleshShadow = vec3(0.24, 0.025, 0.015);
// The studio's window, seen in reflections up and to the left.
const vec3 kWindow = vec3(-0.72, 0.42, 0.55);
const vec3 kHighlightColor = vec3(1.0, 0.96, 0.9);
const vec3 kCoolReflection = vec3(0.8, 0.9, 1.0);

// A soft studio seen in the reflected direction: a bright ceiling, a bright panel to one side, dark bands.
float Studio(vec3 r) {
    float e = 0.34 + 0.36 * smoothstep(-0.4, 0.9, r.y);
    e += 0.55 * smoothstep(0.1, 0.45, dot(r, vec3(0.85, 0.1, -0.5)));
    e -= 0.26 * smoothstep(0.4, 0.05, abs(r.x + 0.5));
    e += 0.3 * smoothstep(0.3, 0.1, abs(r.z + 0.5));
    e -= 0.14 * smoothstep(0.35, 0.1, abs(r.z - 0.6));
    return max(e, 0.24);
}

// Bright colours roll off above 0.75 instead of clipping.
vec3 SoftShoulder(vec3 c) {
    vec3 over = max(c - 0.75, 0.0);
    return min(c, 0.75) + over / (1.0 + over * 3.2);
}

// n and v are unit vectors: the normal, and towards the eye.
vec4 Shade(Surface s, vec3 n, vec3 v) {
    float diffuse = clamp((dot(n, uToLight) + kWrap) / (1.0 + kWrap), 0.0, 1.0) * mix(kShadowFloor, 1.0, s.key);
    // Occlusion tinted by the albedo, so that creases of coloured things stay coloured rather than grey.
    vec3 occlusion = s.sky / (1.0 - 0.75 * s.albedo * (1.0 - s.sky));
    float facing = max(dot(n, v), 0.0);
    float fresnel = pow(1.0 - facing, 3.0);
    vec3 ambient = (mix(uGround, uSky, n.y * 0.5 + 0.5) + kFrontFill * max(n.z, 0.0) * facing) * occlusion;
    vec3 fleshShadow = s.flesh * kFleshShadow * (1.0 - diffuse) * (0.3 + 0.7 * s.sky);
    vec3 c = s.albedo * (uLightColor * diffuse * mix(occlusion, vec3(1.0), 0.5) + ambient + fleshShadow);

    vec3 r = 2.0 * facing * n - v;
    vec3 reflection = s.albedo * Studio(r) * kCoolReflection * (0.5 + 0.5 * s.sky) * mix(0.8, 1.0, s.key);
    c = mix(c, reflection, s.metal);

    float spec = pow(max(dot(n, normalize(uToLight + v)), 0.0), exp2(2.0 + 6.0 * s.gloss));
    spec = mix(spec, smoothstep(0.4, 0.85, spec) * 0.62 + spec * 0.35, smoothstep(0.6, 0.8, s.gloss));
    float window = 0.1 * smoothstep(0.65, 0.98, dot(r, kWindow)) * s.sky;
    c += s.highlight * (spec * mix(0.15, 1.0, s.key) * kHighlightColor + window * kCoolReflection);
    c += uRim * fresnel * s.sky * (0.35 + 0.65 * s.albedo);
    c = mix(c, s.albedo, s.glow);

    // See-through things (glass, liquid) grow opaque at grazing angles and under their highlight.
    float alpha = min(1.0, s.opacity + fresnel * 1.3 + spec * s.highlight);
    return vec4(pow(max(SoftShoulder(c), 0.0), vec3(1.0 / 2.2)), alpha);
}
