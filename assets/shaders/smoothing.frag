// Smooths jagged edges in a finished picture: finds which way an edge runs, and blurs along it only.
//
// A software rasteriser filters a sample several times as slowly as it fetches a pixel. So the pixel and the eight
// around it are fetched once and mixed here, and only the two far samples along the edge are left to the device.

uniform sampler2D uPicture;
uniform vec2 uPixelSize;

in vec2 vUv;

out vec4 fragment;

const float kFaintestEdge = 0.04;
const float kLongestReachPx = 3.0;

ivec2 gPixel;
ivec2 gLastPixel;

vec3 PixelAt(int x, int y) { return texelFetch(uPicture, clamp(gPixel + ivec2(x, y), ivec2(0), gLastPixel), 0).rgb; }

vec3 ColorAt(vec2 offsetPx) { return textureLod(uPicture, vUv + offsetPx * uPixelSize, 0.0).rgb; }

float Brightness(vec3 color) { return dot(color, vec3(0.35, 0.5, 0.15)); }

void main() {
    gPixel = ivec2(gl_FragCoord.xy);
    gLastPixel = textureSize(uPicture, 0) - 1;
    vec3 pixel = PixelAt(0, 0), left = PixelAt(-1, 0), right = PixelAt(1, 0), below = PixelAt(0, -1),
         above = PixelAt(0, 1), belowLeft = PixelAt(-1, -1), belowRight = PixelAt(1, -1), aboveLeft = PixelAt(-1, 1),
         aboveRight = PixelAt(1, 1);

    // The mean of each corner's four pixels.
    vec4 around = vec4(Brightness(belowLeft + below + left + pixel), Brightness(below + belowRight + pixel + right),
                       Brightness(left + pixel + aboveLeft + above), Brightness(pixel + right + above + aboveRight)) *
                  0.25;
    vec2 along = vec2(dot(around, vec4(1.0, 1.0, -1.0, -1.0)), dot(around, vec4(-1.0, 1.0, -1.0, 1.0)));
    float strength = length(along);
    along = strength < kFaintestEdge ? vec2(0.0) : along / strength;

    // The nearer an edge is to level or upright, the longer its steps.
    vec2 reach = along * min(0.5 / (min(abs(along.x), abs(along.y)) + 0.001), kLongestReachPx);

    // The mean of what the device would filter a third of a pixel ahead along the edge and as far behind: opposite
    // neighbours weigh the same, so only the corners depend on which way the edge slopes.
    vec2 weight = abs(along) * 0.35;
    vec3 corners = along.x * along.y >= 0.0 ? aboveRight + belowLeft : aboveLeft + belowRight;
    vec3 narrow = mix(mix(pixel, (left + right) * 0.5, weight.x), mix((above + below) * 0.5, corners * 0.5, weight.x),
                      weight.y);
    vec3 wide = narrow * 0.5 + (ColorAt(reach) + ColorAt(-reach)) * 0.25;

    // A brightness unlike any around means that the wide blur has strayed onto something else.
    vec4 excess = around - Brightness(wide);
    bool strayed = all(greaterThan(excess, vec4(0.0))) || all(lessThan(excess, vec4(0.0)));
    fragment = vec4(strayed ? narrow : wide, 1.0);
}
