// What every shader gets from the render service (render_service.h), and the pull of wounds and strips.
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform vec3 uEye;
uniform vec3 uViewForward;
uniform float uOrthographic;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uRim;
uniform float uTime;

// From a world point towards the eye; the same for every point of an orthographic view.
vec3 ToEye(vec3 world) {
    return uOrthographic > 0.5 ? -uViewForward : uEye - world;
}

vec3 WorldPosition(vec3 local) {
    return (uModel * vec4(local, 1.0)).xyz;
}

// Wounds and target strips lie up to 0.1 under the skin; pulling them 0.2 towards the eye shows all of them
// without letting them through the patient's far side.
vec4 PulledClipPosition(vec3 local, float pull) {
    vec3 world = WorldPosition(local);
    world += normalize(ToEye(world)) * pull;
    return uViewProjection * vec4(world, 1.0);
}
