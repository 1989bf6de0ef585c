/*
 * Checks the frame loop without a window: touches go straight into RunFrame, and controls append
 * to a log whose order is then compared. One control notes the state that each of its handlers
 * sees, which pins down when zones, movement and the change of screen take effect. The touch queue
 * and the frame clock are tested apart from the runtime.
 */
#include "platform/runtime.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string>

#include "art/images.h"
#include "platform/frame_clock.h"

namespace posiciones {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

constexpr Point kHere{100, 100};
constexpr Screen kSecond{1};

Touch Down(Point at, Finger finger = 0) { return {Touch::Phase::kDown, finger, at}; }
Touch Up(Point at, Finger finger = 0) { return {Touch::Phase::kUp, finger, at}; }
constexpr Touch kCancel{Touch::Phase::kCancel};

// Logs its handlers, and asks for another screen in the first of them.
class Witness : public Control {
 public:
  Witness(Runtime& runtime, Log& log)
      : Control(kHere, Image::spr_atras), runtime_(runtime), log_(log) {
    // The zone surrounds the tap, so its release shows up in the notes from the moment the touches
    // have been read.
    runtime.zones().Add({7, {0, 0, 200, 200}});
    SetTimer(0, 1);
    // Would log a second "timer" in the next frame if the control outlived the change of screen.
    SetTimer(1, 2);
    MoveTowards(kHere + Point{1, 0}, 500);
  }
  ~Witness() override { log_.emplace_back("end"); }

 private:
  void OnTimer(std::size_t /*timer*/) override {
    Note("timer");
    runtime_.GoToNext();
  }
  void OnFrame() override { Note("frame"); }
  void OnTap() override { Note("tap"); }
  void OnEndOfFrame() override { Note("end of frame"); }
  void OnDraw(Picture& /*picture*/) const override { Note("draw"); }
  void OnDrawGui(Picture& /*picture*/) const override { Note("gui"); }

  void Note(std::string handler) const {
    // Each suffix is a piece of state as this handler finds it. "too late" would mean that the
    // screen had changed while handlers were still running.
    if (runtime_.zones().Released(7)) handler += ", released";
    if (position() != kHere) handler += ", moved";
    if (runtime_.screen() == kSecond) handler += ", too late";
    log_.push_back(handler);
  }

  Runtime& runtime_;
  Log& log_;
};

class Lid : public Button {
 public:
  using Button::Button;

 private:
  bool Covers() const override { return true; }
};

class RuntimeTest : public ::testing::Test {
 protected:
  void Frame(const std::vector<Touch>& touches) { runtime_.RunFrame(touches); }

  template <typename Kind = Button>
  void AddButton(const std::string& name, Point at) {
    runtime_.Create<Kind>(at, Image::spr_atras, [this, name] { log_.push_back(name); });
  }

  // Declared before the runtime, so that controls destroyed along with it can still write here.
  Log log_;
  Runtime runtime_{[this](Screen /*screen*/) { log_.emplace_back("new screen"); }};
  Zones& zones_ = runtime_.zones();
};

TEST_F(RuntimeTest, AFrameRunsInOrderAndTheScreenChangesLast) {
  runtime_.Create<Witness>(runtime_, log_);
  // The timer asks for the next screen, yet all the other handlers still run before the control
  // ends.
  Frame({Down(kHere), Up(kHere)});
  EXPECT_EQ(runtime_.screen(), kSecond);
  Frame({Down(kHere), Up(kHere)});
  // The zone went away with the old screen, so the same tap no longer finds it.
  EXPECT_FALSE(zones_.Released(7));
  EXPECT_THAT(log_, ElementsAre("timer", "frame, released", "tap, released",
                                "end of frame, released, moved", "draw, released, moved",
                                "gui, released, moved", "end", "new screen"));
}

TEST_F(RuntimeTest, ATapNeedsTheShapeAndAFingerThatWasDown) {
  AddButton("button", kHere);
  // About 42 from the centre, whereas a point 30 straight to the side still counts as inside.
  const Point corner = kHere + Point{30, 30};  // Inside the round button's bounding box.
  Frame({Down(kHere), Up(corner)});
  Frame({Down(kHere), kCancel, Up(kHere)});
  EXPECT_THAT(log_, IsEmpty());
  // Finger 1 comes down outside the shape and lifts inside it, which is a tap too: the press only
  // has to have happened.
  Frame({Down(corner, 1), Down(kHere, 2)});
  Frame({Up(kHere + Point{30, 0}, 1), Up(kHere, 2)});
  EXPECT_THAT(log_, ElementsAre("button", "button"));
}

TEST_F(RuntimeTest, ATapReachesEveryControlDownToOneThatCovers) {
  AddButton("bottom", kHere);
  AddButton<Lid>("lid", kHere + Point{40, 0});
  AddButton("top", kHere);
  // This point is 20 from all three centres, so the lid keeps the tap from the bottom button. The
  // next one is 60 from the lid and misses it.
  Frame({Down(kHere), Up(kHere + Point{20, 0})});
  Frame({Down(kHere), Up(kHere - Point{20, 0})});
  EXPECT_THAT(log_, ElementsAre("top", "lid", "top", "bottom"));
}

TEST_F(RuntimeTest, AZoneReportsOnlyATouchThatBeganAndEndedInIt) {
  constexpr Point kLeft{5, 5};
  // The right zone begins at 10, so this edge belongs to it and not to the left one.
  constexpr Point kEdge{10, 5};
  const struct {
    std::vector<Touch> touches;
    std::string_view left, right;  // Pressed, Held, Released.
  } frames[] = {
      {{Down(kEdge)}, "", "PH"},
      {{}, "", "H"},
      {{Up(kEdge)}, "", "R"},
      {{Down(kLeft), Up(kLeft)}, "PR", ""},
      {{Down(kLeft), Up(kEdge)}, "P", ""},
      {{Down(kLeft), kCancel, Up(kLeft)}, "P", ""},
      {{Down(kLeft, 1), Down(kLeft, 2), Down(kEdge, 3)}, "PH", "PH"},
      {{Up(kLeft, 1), Up(kEdge, 3)}, "HR", "R"},
  };
  zones_.Add({1, {0, 0, 10, 10}});
  zones_.Add({2, {10, 0, 10, 10}});
  const auto state = [&](KeyCode code) {
    return std::string(zones_.Pressed(code) ? "P" : "") + (zones_.Held(code) ? "H" : "") +
           (zones_.Released(code) ? "R" : "");
  };
  // The rows are successive frames of one run. In the last, finger 2 still holds the left zone
  // while finger 1 is released from it.
  for (const auto& frame : frames) {
    SCOPED_TRACE(&frame - frames);
    Frame(frame.touches);
    EXPECT_EQ(state(1), frame.left);
    EXPECT_EQ(state(2), frame.right);
  }
}

TEST(TouchQueue, KeepsFingersTogetherAndSuccessiveTapsApart) {
  const std::vector together{Down(kHere, 1), Down(kHere, 2), Up(kHere, 1), Up(kHere, 2)};
  const std::vector afterwards{Down(kHere, 1), Up(kHere, 1)};
  TouchQueue queue;
  // Nothing marks the border between the two groups. Finger 1 coming down again after its lift is
  // what starts the second frame.
  for (const auto& touches : {together, afterwards}) {
    for (const Touch& touch : touches) queue.Push(touch);
  }
  EXPECT_EQ(queue.TakeFrame(), together);
  EXPECT_EQ(queue.TakeFrame(), afterwards);
  EXPECT_TRUE(queue.empty());
}

TEST(FrameClock, NeitherRunsAheadOfSixtyFramesASecondNorFallsBehind) {
  const auto start = std::chrono::steady_clock::now();
  FrameClock clock;
  // Ends with the thirteenth frame at the earliest, and twelve intervals of a sixtieth of a second
  // make 200 ms.
  for (int frames = 0; frames <= 12;) frames += clock.WaitForFrames();
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  std::this_thread::sleep_for(std::chrono::milliseconds(101));
  // Six frames take 100 ms, so the whole delay is made up in one call.
  EXPECT_EQ(clock.WaitForFrames(), 6);
}

}  // namespace
}  // namespace posiciones
