// The common ground of the test seams (message box, file dialog, and any
// other place where tests stand in for a person): while a seam object lives it
// is the one in force; seams nest, the newest answers, and leaving a scope
// puts the previous one back.
#pragma once

namespace ketta {

template <typename Seam>
class NestingSeam {
  public:
    // The seam in force, or nullptr when the real thing should run.
    static Seam* active() { return current(); }

    NestingSeam(const NestingSeam&) = delete;
    NestingSeam& operator=(const NestingSeam&) = delete;

  protected:
    NestingSeam() : previous_(current()) { current() = static_cast<Seam*>(this); }
    // The seam this one stands in front of, or nullptr for the outermost.
    Seam* previous() const { return previous_; }
    ~NestingSeam() { current() = previous_; }

  private:
    static Seam*& current() {
        static Seam* seam = nullptr;
        return seam;
    }
    Seam* previous_;
};

}  // namespace ketta
