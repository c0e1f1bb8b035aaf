// The odd one out of the sea riddle page: the only computer-rendered
// picture among hand-drawn cartoon frames.  Round fish, a sea turtle and
// glassy bubbles over a rippled sandy bottom, with real shading, shiny
// highlights and a blue haze for depth.
//
// Shown stretched in a 327 x 191 box from 663 x 375 pixels, so the camera
// uses the box's proportions and the render squeezes them.  No radiosity,
// no jitter: the picture must come out the same every time.
#version 3.7;

global_settings {
  assumed_gamma 1.0
  max_trace_level 8
}

camera {
  location <0, 3.6, -13>
  look_at <0, 3.1, 0>
  right x * 327 / 191
  angle 52
}

background { rgb <0.05, 0.28, 0.48> }

sky_sphere {
  pigment {
    gradient y
    color_map {
      [0.0 rgb <0.01, 0.10, 0.25>]
      [0.5 rgb <0.02, 0.22, 0.48>]
      [1.0 rgb <0.25, 0.62, 0.9>]
    }
  }
}

fog {
  fog_type 1
  distance 38
  color rgb <0.02, 0.20, 0.42>
}

light_source { <-6, 30, -14> color rgb <1.25, 1.2, 1.05> }
light_source { <10, 8, -20> color rgb <0.25, 0.38, 0.5> shadowless }

// the rippled sand, with a pattern of light on it
plane {
  y, 0
  pigment {
    wrinkles
    scale 0.8
    color_map {
      [0.0 rgb <0.78, 0.66, 0.42>]
      [0.6 rgb <0.88, 0.78, 0.52>]
      [1.0 rgb <1.00, 0.94, 0.70>]
    }
  }
  normal { ripples 0.35 frequency 3 scale <3, 1, 1.5> }
  finish { diffuse 0.85 ambient 0.08 }
}

// rocks
#declare Rock = sphere {
  0, 1
  pigment { granite color_map { [0 rgb <0.42, 0.45, 0.5>] [1 rgb <0.62, 0.64, 0.66>] } scale 0.6 }
  normal { bumps 0.6 scale 0.3 }
  finish { diffuse 0.8 ambient 0.06 }
}
object { Rock scale <2.2, 1.1, 1.6> translate <5.6, 0, 3> }
object { Rock scale <1.2, 0.8, 1.0> translate <4.0, 0, 2> }
object { Rock scale <1.6, 0.7, 1.2> translate <-6.5, 0, 4> }

// seaweed: swaying green ribbons
#macro Weed(X, Z, H, Bend)
  sphere_sweep {
    b_spline 6,
    <X, -1, Z>, 0.16,
    <X, 0, Z>, 0.16,
    <X + Bend, H * 0.35, Z>, 0.13,
    <X - Bend, H * 0.7, Z>, 0.1,
    <X + Bend * 0.5, H, Z>, 0.05,
    <X + Bend, H * 1.2, Z>, 0.02
    pigment { rgb <0.12, 0.55, 0.22> }
    finish { phong 0.4 phong_size 20 diffuse 0.8 ambient 0.08 }
  }
#end
Weed(-5.6, 2.5, 5.0, 0.4)
Weed(-5.0, 3.0, 4.0, -0.3)
Weed(-6.4, 3.4, 3.6, 0.3)
Weed(6.4, 4.0, 5.0, -0.35)
Weed(5.0, 3.6, 3.2, 0.3)

// a round fish facing +x; Body and Fin are its colours
#macro Fish(Body, Fin)
  union {
    sphere { 0, 1 scale <1.35, 1.0, 0.62>
      pigment { gradient y color_map { [0 rgb Body * 1.25 + <0.1, 0.1, 0.05>] [0.5 rgb Body] [1 rgb Body * 0.75] } scale 2 translate -y }
      finish { phong 0.9 phong_size 70 diffuse 0.75 ambient 0.08 }
    }
    // tail
    prism { linear_sweep linear_spline -0.08, 0.08, 4,
      <0, 0>, <-1.1, 0.75>, <-1.1, -0.75>, <0, 0>
      rotate -90 * x translate <-1.15, 0, 0>
      pigment { rgb Fin } finish { phong 0.6 phong_size 40 ambient 0.08 }
    }
    // back fin
    sphere { 0, 1 scale <0.55, 0.4, 0.08> rotate -20 * z translate <-0.1, 0.95, 0>
      pigment { rgb Fin } finish { phong 0.6 phong_size 40 ambient 0.08 } }
    // side fin
    sphere { 0, 1 scale <0.35, 0.18, 0.05> rotate 30 * z translate <0.1, -0.25, -0.62>
      pigment { rgb Fin } finish { phong 0.6 phong_size 40 ambient 0.08 } }
    // eye
    sphere { <0.8, 0.25, -0.38>, 0.26 pigment { rgb 1 } finish { phong 1 phong_size 120 ambient 0.1 } }
    sphere { <0.92, 0.27, -0.55>, 0.13 pigment { rgb 0.02 } finish { phong 1 phong_size 200 reflection 0.1 } }
  }
#end

object { Fish(<1.0, 0.22, 0.01>, <1.0, 0.65, 0.02>) scale 1.05 rotate <0, 25, 5> translate <-3.0, 4.6, 1.0> }
object { Fish(<0.03, 0.2, 0.9>, <1.0, 0.75, 0.05>) scale 0.8 rotate <0, 150, -8> translate <3.8, 5.3, 3.0> }
object { Fish(<0.9, 0.06, 0.25>, <1.0, 0.5, 0.65>) scale 0.6 rotate <0, 10, 10> translate <-6.0, 6.0, 5.0> }
object { Fish(<1.0, 0.7, 0.02>, <1.0, 0.3, 0.02>) scale 0.5 rotate <0, 200, 0> translate <6.6, 3.4, 6.0> }

// the sea turtle, swimming left over the sand
#declare Skin = texture {
  pigment { bozo color_map { [0 rgb <0.22, 0.45, 0.12>] [1 rgb <0.4, 0.6, 0.2>] } scale 0.15 }
  finish { phong 0.5 phong_size 40 diffuse 0.8 ambient 0.08 }
}
#declare Turtle = union {
  // shell with its plates
  intersection {
    sphere { 0, 1 scale <1.8, 0.85, 1.4> }
    plane { -y, 0.1 }
    texture {
      pigment { hexagon rgb <0.22, 0.10, 0.02>, rgb <0.45, 0.26, 0.05>, rgb <0.12, 0.25, 0.05> scale 0.42 rotate 90 * x }
      normal { crackle 0.5 scale 0.42 }
      finish { phong 0.8 phong_size 60 diffuse 0.75 ambient 0.08 }
    }
  }
  // belly rim
  cylinder { <0, -0.15, 0>, <0, 0.1, 0>, 1 scale <1.75, 1, 1.35> pigment { rgb <0.9, 0.82, 0.55> } finish { phong 0.3 ambient 0.08 } }
  // head and eye
  sphere { 0, 1 scale <0.6, 0.45, 0.45> translate <-2.25, 0.15, 0> texture { Skin } }
  sphere { <-2.6, 0.32, -0.3>, 0.12 pigment { rgb 0.02 } finish { phong 1 phong_size 200 } }
  // flippers
  sphere { 0, 1 scale <1.1, 0.1, 0.38> rotate <0, 35, -15> translate <-1.0, 0, -1.5> texture { Skin } }
  sphere { 0, 1 scale <1.1, 0.1, 0.38> rotate <0, -35, -15> translate <-1.0, 0, 1.5> texture { Skin } }
  sphere { 0, 1 scale <0.6, 0.1, 0.3> rotate <0, -30, 10> translate <1.5, -0.05, -1.1> texture { Skin } }
  sphere { 0, 1 scale <0.6, 0.1, 0.3> rotate <0, 30, 10> translate <1.5, -0.05, 1.1> texture { Skin } }
}
object { Turtle scale 1.15 rotate <8, -20, 6> translate <1.2, 2.2, 0> }

// bubbles of glass-clear water, rising
#declare Bubble = sphere {
  0, 1
  pigment { rgbf <0.9, 0.97, 1.0, 0.93> }
  finish { phong 1 phong_size 150 reflection 0.12 ambient 0 diffuse 0.1 }
  interior { ior 1.2 }
}
object { Bubble scale 0.38 translate <-0.4, 6.8, -1.5> }
object { Bubble scale 0.26 translate <-0.1, 7.6, -1.6> }
object { Bubble scale 0.18 translate <-0.5, 8.3, -1.7> }
object { Bubble scale 0.3 translate <4.6, 4.2, -2.0> }
object { Bubble scale 0.2 translate <4.9, 5.0, -2.0> }
object { Bubble scale 0.14 translate <4.7, 5.7, -2.1> }
object { Bubble scale 0.22 translate <-3.8, 2.8, -3.0> }
object { Bubble scale 0.15 translate <-3.6, 3.5, -3.1> }
