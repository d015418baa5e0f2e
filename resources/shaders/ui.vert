#version 300 es
// Widgets: positions in the widget root's units, centred on the screen.
uniform vec2 uScale;  // one over half the virtual screen's width and height
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
out vec2 vPosition;
void main() {
    vUv = aUv;
    vColor = aColor;
    vPosition = aPosition;
    gl_Position = vec4(aPosition * uScale, 0.0, 1.0);
}
