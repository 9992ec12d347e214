#include "app/main_form.h"

#include <cstdlib>
#include <exception>

#include "app/character_repaint.h"
#include "app/clock.h"
#include "app/load_steps.h"
#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "app/state/room_grid.h"
#include "app/tick.h"
#include "platform/picture/raster.h"
#include "platform/png/image_store.h"
#include "platform/present/presentation_scale.h"
#include "platform/system/random.h"

namespace {

constexpr int GameControlInterval = 45;
constexpr int TitleControlInterval = 5;
constexpr int MouseMoveTolerance = 5;
constexpr int LabelPixelHeight = 20;

Label WhiteLabel() {
  Label label;
  label.color = Rgb(255, 255, 255);
  label.pixelHeight = LabelPixelHeight;
  return label;
}

// The title picture, stretched over the whole scene; the picture itself is needed only
// while it is stretched.
void StretchTitle(Bitmap& scene) {
  Picture title;
  TheImageStore().LoadPicture(title, "title_start_1");
  CopyRect(scene, {0, 0, gSceneWidth, gSceneHeight}, title, {0, 0, 1200, 800});
}

}  // namespace

SaverMode ModeFromArguments(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.front().size() < 2) return SaverMode::Run;
  switch (arguments.front()[1]) {
    case 'c':
    case 'C':
      return SaverMode::Configure;
    case 'p':
    case 'P':
      return SaverMode::Preview;
    default:
      return SaverMode::Run;
  }
}

TMainForm::TMainForm(Shell& shell, std::vector<std::string> arguments, std::optional<uint64_t> seed)
    : shell_(shell), arguments_(std::move(arguments)), seed_(seed) {
  SetTimeOfDaySource([&shell] { return shell.LocalTime(); });
  gameControl_ = shell_.AddTimer(GameControlInterval, [this] { GameControlTimer(*this); });
  titleControl_ = shell_.AddTimer(TitleControlInterval, [this] { TitleControlTimer(); });
  errorLabel_.color = Rgb(255, 0, 0);
  errorLabel_.bold = true;
  errorLabel_.autoSize = false;
  errorLabel_.wordWrap = true;
  loadLabel_ = versionLabel_ = webLabel_ = WhiteLabel();
}

TMainForm::~TMainForm() {
  SetTimeOfDaySource({});
}

void TMainForm::Run() {
  FormCreate();
  if (mode_ != SaverMode::Run) {
    FormActivate();
    return;
  }
  shell_.Run();
}

void TMainForm::FormCreate() {
  mode_ = ModeFromArguments(arguments_);
  if (mode_ != SaverMode::Run) return;  // an invisible form: nothing is created

  shell_.OpenWindow({.activate = [this] { FormActivate(); },
                     .close = [this] { FormClose(); },
                     .keyDown = [this](int key) { FormKeyDown(key); },
                     .mouseDown = [this](int b, int x, int y) { FormMouseDown(b, x, y); },
                     .mouseMove = [this](int x, int y) { FormMouseMove(x, y); },
                     .resize = [this] { FormResize(); },
                     .resume = [this] { FormResume(); },
                     .deskChange = [this] { FormDeskChange(); }});
  RandomSeed(seed_.value_or(shell_.TickCount()));
  // The room and the game see the logical screen; only the window sees the scale.
  const ScreenSize logical = LogicalScreen(shell_.Screen(), shell_.PresentationScale());
  SizeRoomToScreen(logical.width, logical.height);
  PlaceScene();

  // The title is stretched into the frame buffer, where it stays until the last load step
  // builds the room there: it is held once, in memory the game needs anyway.
  CreateFrameBuffer();
  StretchTitle(gFrameBuffer);
  const Rect whole = gFrameBuffer.Bounds();
  shell_.Present(gFrameBuffer, frontLeft_, frontTop_, {&whole, 1});
  titleShown_ = true;
  // Only the last load step draws into the room layers: the title need not wait for them.
  CreateRoomLayers();
}

int TMainForm::Scaled(int length) const {
  return ScaledLength(length, scale_);
}

void TMainForm::PlaceScene() {
  const ScreenSize screen = shell_.Screen();
  scale_ = shell_.PresentationScale();
  frontLeft_ = static_cast<int>((screen.width - Scaled(gSceneWidth)) / 2.0);
  frontTop_ = static_cast<int>((screen.height - Scaled(gSceneHeight)) / 2.0);
}

void TMainForm::PlaceLabels() {
  const int top = frontTop_;
  const int left = frontLeft_;
  // Offsets and type grow with the scene, so the title looks the same at every scale.
  errorLabel_.top = top + Scaled(100);
  errorLabel_.left = left + Scaled(100);
  errorLabel_.height = Scaled(gSceneHeight - 200);
  errorLabel_.width = Scaled(gSceneWidth - 200);
  loadLabel_.top = top + Scaled(8);
  loadLabel_.left = left + Scaled(16);
  versionLabel_.top = top + Scaled(gSceneHeight - 30);
  versionLabel_.left = left + Scaled(gSceneWidth - 100);
  webLabel_.top = top + Scaled(gSceneHeight - 30);
  webLabel_.left = left + Scaled(16);
  for (Label* label : {&errorLabel_, &loadLabel_, &versionLabel_, &webLabel_}) {
    label->pixelHeight = Scaled(LabelPixelHeight);
  }
}

const Bitmap& TMainForm::ShownScene() const {
  return titleShown_ && loadFinished_ ? title_ : gFrameBuffer;
}

void TMainForm::FormActivate() {
  if (mode_ != SaverMode::Run) {
    if (mode_ == SaverMode::Configure) shell_.ShowMessage(NoOptionsText, ApplicationTitle);
    CloseSaver();
    return;
  }
  // The load sequence runs once: focus lost and regained later changes nothing.
  if (activated_) return;
  activated_ = true;

  PlaceLabels();
  errorLabel_.visible = false;
  errorLabel_.caption.clear();
  loadLabel_.caption = "Load.";
  loadLabel_.visible = true;
  versionLabel_.caption = VersionText;
  versionLabel_.visible = true;
  webLabel_.caption = WebAddressText;
  webLabel_.visible = true;
  ShowLabels();
  shell_.SetTimerEnabled(titleControl_, true);
}

void TMainForm::FormResize() {
  if (mode_ != SaverMode::Run) return;
  PlaceScene();
  const Bitmap& scene = ShownScene();
  const Rect whole = scene.Bounds();
  shell_.Present(scene, frontLeft_, frontTop_, {&whole, 1});
  // Labels are placed by the first activation; until then there are none to move.
  if (activated_) {
    PlaceLabels();
    ShowLabels();
  }
}

void TMainForm::FormResume() {
  // During the load the title and its caption are as they were; a running game's clock
  // has stood still while nothing was seen.
  if (!loadFinished_) return;
  RedrawClockBetweenTicks();
  // Until the first game tick the title is shown, and the frame buffer waits for it.
  if (titleShown_) return;
  shell_.Present(gFrameBuffer, frontLeft_, frontTop_, ChangesSinceShown());
  MarkFrameShown();
}

void TMainForm::FormDeskChange() {
  gMouseStartX = 0;
  gMouseStartY = 0;
}

void TMainForm::FormClose() {
  CloseSaver();
}
void TMainForm::FormKeyDown(int /*key*/) {
  CloseSaver();
}
void TMainForm::FormMouseDown(int /*button*/, int /*x*/, int /*y*/) {
  CloseSaver();
}

void TMainForm::FormMouseMove(int x, int y) {
  if (gMouseStartX == 0 && gMouseStartY == 0) {
    gMouseStartX = static_cast<uint16_t>(x);
    gMouseStartY = static_cast<uint16_t>(y);
    return;
  }
  if (std::abs(gMouseStartX - x) > MouseMoveTolerance ||
      std::abs(gMouseStartY - y) > MouseMoveTolerance) {
    CloseSaver();
  }
}

void TMainForm::CloseSaver() {
  shell_.SetTimerEnabled(gameControl_, false);
  shell_.SetTimerEnabled(titleControl_, false);
  shell_.Terminate();
}

void TMainForm::AppendLoadDots() {
  loadLabel_.caption += "...";
  ShowLabels();
}

void TMainForm::TitleControlTimer() {
  shell_.SetTimerEnabled(titleControl_, false);
  AppendLoadDots();
  try {
    switch (StartLoadStep()) {
      case LoadStepEnd::NextStep:
        shell_.SetTimerEnabled(titleControl_, true);
        break;
      case LoadStepEnd::StartGame: {
        // The room now fills the frame buffer where the title was, but the screen keeps the
        // title until the first game tick: the labels go from it, and a redraw before then
        // shows it, from a copy held only that long.
        title_.Resize(gSceneWidth, gSceneHeight);
        StretchTitle(title_);
        shell_.Present(title_, frontLeft_, frontTop_, {});
        loadFinished_ = true;
        loadLabel_.visible = versionLabel_.visible = webLabel_.visible = false;
        ShowLabels();
        shell_.SetTimerEnabled(gameControl_, true);
        break;
      }
      case LoadStepEnd::Invalid:
        loadLabel_.caption = StartLoadStepError;
        loadLabel_.visible = true;
        ShowLabels();
        break;
    }
  } catch (const std::exception& error) {
    // A picture that cannot be loaded stops the sequence on the title screen; the
    // reason is shown rather than lost.
    ReportDiagnostic(error.what());
    ShowDiagnostic(gDiagnosticText);
  }
}

// The window's own surface is the front screen: the first frame replaces the title whole,
// later ones send only their changed parts, straight from the frame buffer.
void TMainForm::ShowFrame(const Bitmap& frameBuffer, std::span<const Rect> changed) {
  if (titleShown_) {
    const Rect whole = frameBuffer.Bounds();
    shell_.Present(frameBuffer, frontLeft_, frontTop_, {&whole, 1});
    titleShown_ = false;
    title_ = Bitmap();
    return;
  }
  shell_.Present(frameBuffer, frontLeft_, frontTop_, changed);
}

void TMainForm::ShowDiagnostic(const std::string& text) {
  if (errorLabel_.visible && errorLabel_.caption == text) return;
  errorLabel_.visible = true;
  errorLabel_.caption = text;
  ShowLabels();
}

void TMainForm::ShowLabels() {
  shell_.ShowLabels({&errorLabel_, &loadLabel_, &versionLabel_, &webLabel_});
}
