/*
 * Builds the checkout sheet and runs it as a small state machine: Hidden, Choosing, Processing,
 * Showing and back to Hidden. Present fills in the product and opens the sheet, the click handlers
 * act only while it is in Choosing, and Update moves the two timed stages on. ShowStage is the one
 * place that changes the stage, its clock and the visible group. Finish closes the sheet and hands
 * the outcome to the callback given to Present. Build has to run before Present, because it
 * creates the widgets the other methods use.
 */
#include "app/sandbox/SandboxCheckoutSheet.h"

#include "app/sandbox/SandboxCaptions.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/WindowParts.h"

namespace {

constexpr int kDepth = 980;
constexpr float kSheetHeight = 560;
// The lower edge of the layout in local units; Build adds half the sheet's height to it to find
// the sheet's centre.
constexpr float kCanvasBottom = -568;
const engine::Color kInk = engine::Color::rgb255(32, 33, 36);
const engine::Color kGrey = engine::Color::rgb255(95, 99, 104);
const engine::Color kGreen = engine::Color::rgb255(1, 135, 95);

engine::Label& AddText(engine::GameObject& parent, const char* name, engine::Vec3 at, float size, float width,
                       engine::Color color) {
    engine::Label& label = WindowParts::AddLabel(
        parent, {.name = name, .fontSize = size, .position = at, .depth = 4, .size = {width, 0}});
    label.setColor(color);
    return label;
}

// Makes a sliced sprite clickable and returns its object, so that the caller can hang captions and
// icons on it as children.
engine::GameObject& AddPressable(engine::GameObject& parent, WindowParts::SpriteOptions options,
                                 std::function<void()> onClick) {
    engine::Sprite& art = WindowParts::AddSlicedSprite(parent, std::move(options));
    art.gameObject().addComponent<engine::Button>().addOnClick(std::move(onClick));
    return art.gameObject();
}

}  // namespace

// A friend of the sheet, so the builders can set its private pointers and call Fix. It stays
// outside the unnamed namespace because the friend declaration names the global struct; one inside
// would be a different type without access.
struct SandboxCheckoutSheetParts {
    static void BuildChoosing(SandboxCheckoutSheet& sheet, engine::GameObject& body) {
        engine::GameObject& choosing = body.createChild("Choosing");
        sheet.m_Choosing = &choosing;
        engine::Label& caption = AddText(choosing, "MethodCaption", {-90, 30, 0}, 20, 400, kGrey);
        caption.setAlignment(engine::HAlign::Left);
        sheet.Fix(caption, SandboxCaptions::kMethod);
        // The whole row is the button, not just the word "Change" on it. Its handler refers to the
        // sheet component, which has to outlive the row.
        engine::GameObject& method = AddPressable(choosing,
                                                  {.name = "MethodRow",
                                                   .sprite = "sandbox_row",
                                                   .size = {580, 76},
                                                   .position = {0, -20, 0},
                                                   .depth = 2},
                                                  [&sheet] { sheet.ClickMethod(); });
        WindowParts::AddSprite(method, {.name = "CardIcon",
                                        .sprite = "sandbox_card_icon",
                                        .size = {56, 40},
                                        .position = {-245, 0, 0},
                                        .depth = 3});
        // Not registered with Fix, since its text depends on the chosen method; RefreshMethod
        // fills it at every Present and after each change.
        sheet.m_MethodLabel = &AddText(method, "Method", {-30, 0, 0}, 22, 360, kInk);
        sheet.m_MethodLabel->setAlignment(engine::HAlign::Left);
        sheet.Fix(AddText(method, "Change", {230, 0, 0}, 20, 100, kGreen), SandboxCaptions::kChange);
        engine::GameObject& buy = AddPressable(choosing,
                                               {.name = "SandboxBuyBtn",
                                                .sprite = "sandbox_button",
                                                .size = {560, 84},
                                                .position = {0, -130, 0},
                                                .depth = 2},
                                               [&sheet] { sheet.ClickBuy(); });
        engine::Label& buyText = AddText(buy, "Caption", {0, 0, 0}, 30, 500, engine::Color::white());
        buyText.setBold(true);
        sheet.Fix(buyText, SandboxCaptions::kBuy);
        engine::GameObject& cancel = AddPressable(choosing,
                                                  {.name = "SandboxCancelBtn",
                                                   .sprite = "sandbox_row",
                                                   .size = {560, 72},
                                                   .position = {0, -222, 0},
                                                   .depth = 2},
                                                  [&sheet] { sheet.ClickCancel(); });
        sheet.Fix(AddText(cancel, "Caption", {0, 0, 0}, 26, 500, kGreen), SandboxCaptions::kCancel);
    }

    static void BuildProgress(SandboxCheckoutSheet& sheet, engine::GameObject& body) {
        engine::GameObject& processing = body.createChild("Processing");
        sheet.m_Processing = &processing;
        sheet.m_Spinner = &WindowParts::AddSprite(processing, {.name = "Spinner",
                                                               .sprite = "loading_ring",
                                                               .size = {96, 96},
                                                               .position = {0, -90, 0},
                                                               .depth = 3})
                               .gameObject();
        sheet.Fix(AddText(processing, "ProcessingText", {0, -180, 0}, 26, 520, kInk),
                  SandboxCaptions::kProcessing);
        engine::GameObject& outcome = body.createChild("Outcome");
        sheet.m_OutcomeRoot = &outcome;
        // Icon and text are only placeholders here: ShowOutcome sets both before this group is
        // shown.
        sheet.m_OutcomeIcon = &WindowParts::AddSprite(outcome, {.name = "OutcomeIcon",
                                                                .sprite = "sandbox_done",
                                                                .size = {96, 96},
                                                                .position = {0, -90, 0},
                                                                .depth = 3});
        sheet.m_OutcomeLabel = &AddText(outcome, "OutcomeText", {0, -180, 0}, 26, 520, kInk);
        sheet.m_OutcomeLabel->setBold(true);
    }
};

engine::GameObject& SandboxCheckoutSheet::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = uiRoot.createChild("SandboxCheckoutSheet");
    auto& sheet = root.addComponent<SandboxCheckoutSheet>();
    engine::GameObject& panel = root.createChild("Panel");
    panel.addComponent<engine::Panel>().setDepth(kDepth);
    sheet.m_Panel = &panel;
    WindowParts::AddBlockingBackdrop(panel, 0.5f, kDepth);

    engine::GameObject& anchor = panel.createChild("Anchor");
    // Centres the sheet so that its lower edge meets the canvas bottom: -568 + 280 = -288, which
    // makes the 560 high background reach from -568 to -8.
    anchor.setLocalPosition({0, kCanvasBottom + kSheetHeight / 2, 0});
    anchor.addComponent<engine::Panel>().setDepth(kDepth + 1);
    WindowParts::AnchorTo(anchor, engine::ScreenAnchor::Edge::Bottom);
    // The slide moves this child and not the anchor, so the animation and the anchored position do
    // not overwrite each other.
    engine::GameObject& body = anchor.createChild("Sheet");
    sheet.m_Body = &body;
    WindowParts::AddSlicedSprite(
        body, {.name = "Background", .sprite = "sandbox_sheet", .size = {640, kSheetHeight}, .depth = 1});
    WindowParts::AddSprite(body, {.name = "Handle",
                                  .sprite = "sandbox_handle",
                                  .size = {80, 10},
                                  .position = {0, kSheetHeight / 2 - 18, 0},
                                  .depth = 2});
    WindowParts::AddSprite(body, {.name = "StoreIcon",
                                  .sprite = "sandbox_store_icon",
                                  .size = {44, 44},
                                  .position = {-268, 214, 0},
                                  .depth = 2});
    engine::Label& store = AddText(body, "StoreName", {-10, 222, 0}, 22, 460, kInk);
    store.setAlignment(engine::HAlign::Left);
    sheet.Fix(store, SandboxCaptions::kStoreName);
    engine::Label& account = AddText(body, "Account", {-10, 194, 0}, 16, 460, kGrey);
    account.setAlignment(engine::HAlign::Left);
    sheet.Fix(account, SandboxCaptions::kAccount);
    WindowParts::AddSprite(body, {.name = "Divider",
                                  .sprite = "sandbox_divider",
                                  .size = {600, 2},
                                  .position = {0, 162, 0},
                                  .depth = 2});
    sheet.m_Title = &AddText(body, "ProductTitle", {-70, 112, 0}, 28, 440, kInk);
    sheet.m_Title->setBold(true);
    sheet.m_Title->setAlignment(engine::HAlign::Left);
    sheet.m_Price = &AddText(body, "ProductPrice", {220, 112, 0}, 28, 150, kInk);
    sheet.m_Price->setAlignment(engine::HAlign::Right);
    WindowParts::AddSprite(body, {.name = "Divider2",
                                  .sprite = "sandbox_divider",
                                  .size = {600, 2},
                                  .position = {0, 68, 0},
                                  .depth = 2});
    SandboxCheckoutSheetParts::BuildChoosing(sheet, body);
    SandboxCheckoutSheetParts::BuildProgress(sheet, body);
    // Hiding the panel hides all the stage groups at once, whatever their own flags; Present
    // switches it on again and ShowStage then selects the group.
    panel.setActive(false);
    return root;
}

// The payment method is not reset here, so the one picked in an earlier checkout is still selected
// in the next.
void SandboxCheckoutSheet::Present(const Sheet& sheet, std::function<void(Outcome)> done) {
    m_Sheet = sheet;
    m_Done = std::move(done);
    if (m_Title) m_Title->setText(sheet.title);
    if (m_Price) m_Price->setText(sheet.price);
    // Looks the fixed texts up again, so a language change since the last checkout shows.
    for (auto& [label, caption] : m_Fixed) label->setText(WindowParts::Text(*caption));
    RefreshMethod();
    if (m_Panel) m_Panel->setActive(true);
    if (m_Body) {
        // Starts one full sheet height lower and slides up to 0 within kSlideSeconds. Starting
        // from a set position gives the same slide at each opening, wherever the body was left.
        m_Body->setLocalPosition({0, -kSheetHeight, 0});
        engine::Engine::current().tweens().moveLocalY(*m_Body, 0, kSlideSeconds).ease(engine::Ease::OutQuart);
    }
    // The stage is set without waiting for the slide, so the buttons already respond while the
    // sheet is moving.
    ShowStage(Stage::Choosing);
}

// Stores pointers to the label and the caption for Present to walk through, so neither may be a
// temporary.
void SandboxCheckoutSheet::Fix(engine::Label& label, const Caption& caption) {
    label.setText(WindowParts::Text(caption));
    m_Fixed.emplace_back(&label, &caption);
}

void SandboxCheckoutSheet::ShowStage(Stage stage) {
    m_Stage = stage;
    // Each stage is timed from its own start; without the reset, the processing time would count
    // towards how long the outcome is shown.
    m_StageTime = 0;
    if (m_Choosing) m_Choosing->setActive(stage == Stage::Choosing);
    if (m_Processing) m_Processing->setActive(stage == Stage::Processing);
    if (m_OutcomeRoot) m_OutcomeRoot->setActive(stage == Stage::Showing);
    // Only hiding is done here. Switching the panel on is left to Present, so a stage change alone
    // does not open the sheet.
    if (stage == Stage::Hidden && m_Panel) m_Panel->setActive(false);
}

void SandboxCheckoutSheet::RefreshMethod() {
    if (!m_MethodLabel) return;
    const Caption& text = m_Method == Method::Approves   ? SandboxCaptions::kApproves
                          : m_Method == Method::Declines ? SandboxCaptions::kDeclines
                                                         : SandboxCaptions::kUnreachable;
    m_MethodLabel->setText(WindowParts::Text(text));
}

void SandboxCheckoutSheet::ClickMethod() {
    if (m_Stage != Stage::Choosing) return;
    // Steps through the methods in a ring: Approves, Declines, Unreachable, then Approves again.
    m_Method = m_Method == Method::Approves   ? Method::Declines
               : m_Method == Method::Declines ? Method::Unreachable
                                              : Method::Approves;
    RefreshMethod();
}

void SandboxCheckoutSheet::ClickBuy() {
    // The stage check makes a second tap harmless: the first has already moved on to Processing,
    // so the clock is not restarted.
    if (m_Stage == Stage::Choosing) ShowStage(Stage::Processing);
}

void SandboxCheckoutSheet::ClickCancel() {
    // Once buying has begun a cancel is ignored, and the payment runs through to its outcome.
    if (m_Stage == Stage::Choosing) Finish(Outcome::Cancelled);
}

void SandboxCheckoutSheet::ShowOutcome(Outcome outcome) {
    // Remembered because the callback hears of it only when Finish runs, after the message has
    // been on screen for kOutcomeSeconds.
    m_Outcome = outcome;
    const bool approved = outcome == Outcome::Approved;
    if (m_OutcomeIcon) m_OutcomeIcon->setSpriteName(approved ? "sandbox_done" : "sandbox_failed");
    if (m_OutcomeLabel)
        m_OutcomeLabel->setText(WindowParts::Text(approved ? SandboxCaptions::kSucceeded
                                                  : outcome == Outcome::Declined
                                                      ? SandboxCaptions::kDeclined
                                                      : SandboxCaptions::kNotReached));
    ShowStage(Stage::Showing);
}

void SandboxCheckoutSheet::Finish(Outcome outcome) {
    // The sheet is hidden and the callback moved to a local before the call, so the callback can
    // call Present straight away. Hiding or clearing after the call would close the new checkout
    // or drop its callback.
    ShowStage(Stage::Hidden);
    auto done = std::move(m_Done);
    m_Done = nullptr;
    if (done) done(outcome);
}

void SandboxCheckoutSheet::Update() {
    if (m_Stage == Stage::Hidden) return;
    engine::Engine& eng = engine::Engine::current();
    // The key is taken before the stage is looked at, so a press during Processing or Showing is
    // used up as well, without any effect.
    if (eng.input().takeKey(engine::Key::Back) && m_Stage == Stage::Choosing) {
        Finish(Outcome::Cancelled);
        return;
    }
    m_StageTime += eng.time().deltaTime;
    // One full turn per second; a quarter of a second gives -90. It follows the stage clock, so
    // each Processing stage starts from the same angle.
    if (m_Spinner) m_Spinner->setLocalRotation(-m_StageTime * 360.f);
    // The method cannot change during Processing, as ClickMethod works only in Choosing, so the
    // outcome fits the method shown when Buy was tapped. From that tap to the callback takes about
    // 1.2 + 1.0 = 2.2 s. Because of the else, one long frame cannot skip the message: a 3 s frame
    // ends Processing, and Finish comes in a later Update at the earliest.
    if (m_Stage == Stage::Processing && m_StageTime >= kProcessingSeconds)
        ShowOutcome(m_Method == Method::Approves   ? Outcome::Approved
                    : m_Method == Method::Declines ? Outcome::Declined
                                                   : Outcome::Unavailable);
    else if (m_Stage == Stage::Showing && m_StageTime >= kOutcomeSeconds)
        Finish(m_Outcome);
}
