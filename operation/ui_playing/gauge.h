// The timing gauge's rules, shared by the CT bed and the defibrillator's charge.
//
// The gauge is a bar of `BarWidth` units whose fill is the game's value, with a target box on it; the box's local x
// is its centre on the bar and its half size along the bar is the tolerance of both games. The box is smaller on
// later levels and sways by a sine of game time. The charge sweeps 0 to 1 and back in 2 s each way and fills the bar
// by its cube, so it lingers low and rushes through the top.
#pragma once

namespace gauge {

inline constexpr int BarWidth = 256;
inline constexpr int BoxReach = 132;        // the box's right edge at the top of its swing, from the bar's centre
inline constexpr int TrainingBox = 220;     // the box on the training operations
inline constexpr int FirstChargeBox = 100;  // the defibrillator's first use before its tutorial has been shown

// The box for a level: its size along the bar, its half (the tolerance) and its swing.
struct Box {
    int height = TrainingBox;
    int half = TrainingBox / 2;
    int amplitude = 0;
    int offset = 0;
    float Rest() const { return float(amplitude + offset); }
    // Where the box's centre lies at a game time, in seconds.
    float SwayX(double time) const;
};

// Regular levels shrink the box from 220 at levels 0 and 1 to 64 from level 17 on.
int BoxHeight(int level);
Box MakeBox(int height);

// The bar's marker relative to the box, in box halves: -1 and 1 are its edges.
float ZoneCoefficient(float fill, float boxX, int half);

// The defibrillator's charge: up and down at half a unit a second, turning at either end.
struct Charge {
    static constexpr float Speed = 0.5f;
    float value = 0;
    bool rising = true;
    void Step(float dt);
    float Fill() const;  // the bar shows the cube of the charge
};

// A shock hits when the fill's end lies within the box's half of its centre.
bool ShockHits(float fill, float barWidth, float boxX, int half);

}  // namespace gauge
