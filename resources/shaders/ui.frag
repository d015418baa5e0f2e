#version 300 es
// Widgets: straight-alpha texture times vertex colour, faded out towards the edges of the panel's clip region.
precision highp float;
uniform sampler2D uTexture;
uniform vec4 uClipRect;      // x0, y0, x1, y1 in the root's units
uniform vec2 uClipSoftness;  // 0 when the panel does not clip
in vec2 vUv;
in vec4 vColor;
in vec2 vPosition;
out vec4 colour;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (uClipSoftness.x > 0.0) {
        vec2 inside = min(vPosition - uClipRect.xy, uClipRect.zw - vPosition);
        vec2 fade = clamp(inside / uClipSoftness, 0.0, 1.0);
        c.a *= fade.x * fade.y;
        if (c.a <= 0.0) discard;
    }
    colour = c;
}
