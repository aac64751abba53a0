// Lights a mesh. As much as can be is worked out here, as a software rasteriser pays dearly for every pixel.
//
// TEXTURED  has a texture            TOON   has a crisp edge between light and shade
// SHEEN     glows or shines          CUTOUT has holes            BLEND  is see-through

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uToClip;
uniform mat3 uNormalToWorld;
uniform vec4 uColor;
uniform vec2 uCoat;  // How far the vertex colours are covered, and how much of their brightness shows through.
uniform float uUnlit;
uniform vec2 uTiling;
uniform vec3 uSheenShape;  // Its strength all over, at the rim, and where the sun glints.

uniform vec3 uTowardsSun;
uniform vec3 uTowardsEye;
uniform vec3 uShade;
uniform vec3 uSunlit;
uniform vec2 uHazeByDepth;

out vec3 vColor;
out float vHaze;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef TOON
out float vFacing;
#endif
#ifdef SHEEN
out float vSheen;
#endif
#if defined(CUTOUT) || defined(BLEND)
out float vAlpha;
#endif

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vHaze = gl_Position.w * uHazeByDepth.x + uHazeByDepth.y;

    float brightness = max(aColor.r, max(aColor.g, aColor.b));
    vColor = mix(aColor.rgb, vec3(mix(1.0, brightness, uCoat.y)), uCoat.x) * uColor.rgb;
#ifdef TEXTURED
    vUv = aUv * uTiling;
#else
    vColor = min(vColor, 1.0);
#endif

    vec3 normal = normalize(uNormalToWorld * aNormal);
#ifdef TOON
    // Figures take some of their light from the viewer's side, so that no face is ever wholly in the shade.
    vFacing = dot(normal, normalize(uTowardsSun + 0.8 * uTowardsEye));

    // No light shows on pure black, so a figure tinted so is given a charcoal lustre.
    float blackness = max(1.0 - 4.0 * max(uColor.r, max(uColor.g, uColor.b)), 0.0);
    vColor += vec3(0.9, 0.9, 1.05) * blackness * (0.17 + 0.15 * vFacing * max(vFacing, 0.0));
#else
    // The second term tells apart the walls that the sun does not reach.
    float facing = dot(normal, uTowardsSun);
    float sunniness = 0.62 * smoothstep(-0.05, 0.4, facing) + 0.3 * facing + 0.15;
    vColor *= mix(mix(uShade, uSunlit, sunniness), vec3(1.0), uUnlit);
#endif

#ifdef SHEEN
    float rim = 1.0 - abs(dot(normal, uTowardsEye));
    float glint = smoothstep(0.8, 1.0, dot(normal, normalize(uTowardsSun + 1.6 * uTowardsEye)));
    vSheen = min(dot(uSheenShape, vec3(1.0, rim * rim * rim, glint * glint)), 0.8);
#endif
#if defined(CUTOUT) || defined(BLEND)
    vAlpha = aColor.a * min(uColor.a, 1.0);
#endif
}
