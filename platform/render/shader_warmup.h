// Compiling shaders ahead of their first use.
//
// A software driver compiles a program's machine code at its first draw, once for each state it is drawn in
// (blending, depth writes, which attributes are arrays). That costs tens of milliseconds a program on a first run,
// and would stall the first frame that shows an instrument, an effect or a dialog. `ShaderWarmup` does that work
// while a loading screen shows: it links each shader's program and draws a triangle of no area with it in every
// state that renderers give it (every mesh has the one vertex layout of mesh.cpp), into whatever framebuffer is bound,
// so that nothing shows. Needs a current GL context.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Mesh;

class ShaderWarmup {
public:
    // Shaders by name (shaders/NAME.glsl); a checked error names one that cannot be read or compiled.
    explicit ShaderWarmup(std::vector<std::string> shaders);
    ~ShaderWarmup();
    // Every shader of shaders/ that renderers draw with (those that declare their queue).
    static std::vector<std::string> AllDrawable();

    // Warms shaders until `budgetMs` has passed (always at least one); true once all are warm.
    bool Step(double budgetMs);
    bool done() const { return next_ >= shaders_.size(); }

private:
    void Warm(const std::string& shader);

    std::vector<std::string> shaders_;
    size_t next_ = 0;
    std::unique_ptr<Mesh> point_;
};

}  // namespace engine
