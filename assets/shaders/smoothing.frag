// Smooths jagged edges in a finished picture: finds which way an edge runs, and blurs along it only.

uniform sampler2D uPicture;
uniform vec2 uPixelSize;

in vec2 vUv;

out vec4 fragment;

const float kFaintestEdge = 0.04;
const float kLongestReachPx = 3.0;

vec3 ColorAt(vec2 offsetPx) { return textureLod(uPicture, vUv + offsetPx * uPixelSize, 0.0).rgb; }

float Brightness(vec3 color) { return dot(color, vec3(0.35, 0.5, 0.15)); }

void main() {
    // Each of these is the mean of four pixels.
    vec4 around = vec4(Brightness(ColorAt(vec2(-0.5, -0.5))), Brightness(ColorAt(vec2(0.5, -0.5))),
                       Brightness(ColorAt(vec2(-0.5, 0.5))), Brightness(ColorAt(vec2(0.5, 0.5))));
    vec2 along = vec2(dot(around, vec4(1.0, 1.0, -1.0, -1.0)), dot(around, vec4(-1.0, 1.0, -1.0, 1.0)));
    float strength = length(along);
    along = strength < kFaintestEdge ? vec2(0.0) : along / strength;

    // The nearer an edge is to level or upright, the longer its steps.
    vec2 reach = along * min(0.5 / (min(abs(along.x), abs(along.y)) + 0.001), kLongestReachPx);
    vec3 narrow = (ColorAt(along * 0.35) + ColorAt(along * -0.35)) * 0.5;
    vec3 wide = narrow * 0.5 + (ColorAt(reach) + ColorAt(-reach)) * 0.25;

    // A brightness unlike any around means that the wide blur has strayed onto something else.
    vec4 excess = around - Brightness(wide);
    bool strayed = all(greaterThan(excess, vec4(0.0))) || all(lessThan(excess, vec4(0.0)));
    fragment = vec4(strayed ? narrow : wide, 1.0);
}
