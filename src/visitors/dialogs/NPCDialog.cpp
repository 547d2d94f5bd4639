/*
 * Lists the kinds of visitor in one scrolling list, in three groups: unlocked, open to unlocking,
 * and not yet available. `Initialize` joins the groups into one array and keeps their sizes, and
 * `GetCellView` tells from a row's index which group it is in. An unlock button gets a callback to
 * `Refresh`, which rebuilds array and sizes together. The dialog is the list's own delegate, so
 * the list asks it for its rows.
 */
#include "visitors/dialogs/NPCDialog.h"

#include "core/catalogues/SpriteManager.h"
#include "core/kit/Kit.h"
#include "core/localization/I18N.h"
#include "services/analytics/Tracker.h"
#include "visitors/dialogs/VisitorPurchase.h"
#include "visitors/director/NPCManager.h"

using namespace engine;
using namespace KRGame;

namespace {

// Sent when the dialog is shown, and also passed on with each unlock.
constexpr auto EVENT_NAME = "dialog_npc_list";
// The template is registered under this address and `GetCellView` asks for it by the same one, so
// the two must agree.
constexpr std::string_view CELL_ADDRESS = "Prefabs/NPCInfoCell";

// One row of the list. Rows are recycled, so a row may still show another kind, and `SetModel` has
// to set everything that is visible in the new state.
class NPCInfoCellView : public Component {
public:
    enum class UnlockState { Unlocked, UnlockEnable, UnlockDisable };

    Ref<ui::Image> bgImage;
    SpritePtr bgUnlocked = kit::SpriteOf(kit::Surface::Tile);
    SpritePtr bgUnlockEnable = kit::SpriteOf(kit::Surface::Gold);
    SpritePtr bgUnlockDisable = kit::SpriteOf(kit::Surface::Muted);
    Ref<ui::Image> Icon;
    SpritePtr unknownIcon = kit::IconSprite("Unknown");
    Ref<ui::Text> npcName;
    Ref<ui::Text> description;
    Ref<Object> unlocked;
    Ref<ui::Button> unlockButton;

    NPCInfoCellView& SetModel(const NPCMetaData& type, UnlockState state)
    {
        constexpr Color BONUS = Color::Hex(0x4BBD3C);
        constexpr Color DISINTERESTED = Color::Hex(0xF34347);
        SetName(I18N::Text(type.ID));
        SetUnlockState(state);
        // A kind out of reach keeps its name, but its picture and bonus are withheld. Returning
        // here keeps the lines below from filling them in.
        if (state == UnlockState::UnlockDisable) {
            SetUnkonwnIcon();
            SetDescription(I18N::Text("npc_disinterested"));
            SetDescriptionColor(DISINTERESTED);
            return *this;
        }
        SetIcon(type.ID);
        SetDescription(BonusLineOf(type));
        SetDescriptionColor(BONUS);
        // Only in this state is the button visible, so only then does it need a price.
        if (state == UnlockState::UnlockEnable)
            SetUnlockPrice(type.UnlockType, type.UnlockPrice);
        return *this;
    }

    // Sets background, tick and button together. The tick and the button are never on at once, and
    // a row out of reach has neither.
    NPCInfoCellView& SetUnlockState(UnlockState state)
    {
        switch (state) {
        case UnlockState::Unlocked: bgImage->SetSprite(bgUnlocked); break;
        case UnlockState::UnlockEnable: bgImage->SetSprite(bgUnlockEnable); break;
        case UnlockState::UnlockDisable: bgImage->SetSprite(bgUnlockDisable); break;
        }
        unlocked->SetActive(state == UnlockState::Unlocked);
        unlockButton->Self().SetActive(state == UnlockState::UnlockEnable);
        return *this;
    }

    NPCInfoCellView& SetUnlockButtonListener(Action action)
    {
        // A recycled row still has the listener of the kind it showed before; without clearing,
        // one tap would unlock both.
        unlockButton->onClick.Clear();
        unlockButton->onClick.Add(*unlockButton, [action = std::move(action)] {
            // An empty action is allowed, and the tap then does nothing.
            if (action)
                action();
        });
        return *this;
    }

    NPCInfoCellView& SetUnlockPrice(int currency, double amount)
    {
        ShowUnlockPrice(*unlockButton, currency, amount);
        return *this;
    }

    /// Keeps the icon that it has when there is none of that name.
    NPCInfoCellView& SetIcon(const std::string& name)
    {
        if (auto icon = SpriteManager::Instance().NpcIcons().ValueOr(name))
            Icon->SetSprite(std::move(icon));
        return *this;
    }

    NPCInfoCellView& SetUnkonwnIcon()
    {
        Icon->SetSprite(unknownIcon);
        return *this;
    }

    NPCInfoCellView& SetName(const std::string& text)
    {
        npcName->SetText(text);
        return *this;
    }

    NPCInfoCellView& SetDescription(const std::string& text)
    {
        description->SetText(text);
        return *this;
    }

    NPCInfoCellView& SetDescriptionColor(Color color)
    {
        description->SetTint(color);
        return *this;
    }
};

// Builds a row and ties its pieces to the view's fields. The texts start empty because `SetModel`
// fills them in.
void BuildCell(Object& root)
{
    using namespace kit;
    auto& cell = root.Add<NPCInfoCellView>();
    auto& tile = Panel(root, "Tile", Fill());
    cell.bgImage = tile;
    cell.Icon = Icon(tile, "Icon", Left(14, 2, 112, 112));
    cell.npcName = Label(tile, "Name", Fill({140, 16, 210, 76}), "", HEADING.Sized(30).Left());
    cell.description = Label(tile, "Description", Fill({140, 62, 210, 18}), "", NOTE.Left());
    cell.unlocked = Icon(tile, "Unlocked", Right(70, 2, 64, 64), "Tick").Self();
    cell.unlockButton = Button(tile, "UnlockButton", Right(16, 2, 186, 84), Tone::Confirm, "", "Coin");
}

void BuildNPCDialog(Object& root)
{
    auto& dialog = root.Add<NPCDialog>();
    auto& body = kit::SheetFrame(root, kit::Key("visitors_title"), 860).AttachTo(dialog);
    // The dialog is passed as the delegate, so the list takes the number, height and content of
    // its rows from it.
    dialog.scroller = kit::RecyclingList(body, "List", kit::Fill(), dialog, 10);
}

const Template CELL(CELL_ADDRESS, BuildCell);
const Template NPC_DIALOG("NPCDialog", BuildNPCDialog);

} // namespace

void NPCDialog::OnCreate()
{
    BaseDialog::OnCreate();
    // Whatever the base has put on the close button is dropped, so this must come after its
    // `OnCreate`. A tap then goes straight to `DismissWithDestroy`.
    closeButton->onClick.Clear();
    OnTap(*closeButton, [this] { DismissWithDestroy(); });
    HoldTouchGateWhileDragged(*scroller);
}

void NPCDialog::Initialize()
{
    const auto& director = NPCManager::Instance();
    // Assigned rather than appended, so a refresh starts from a fresh array and shows no kind
    // twice.
    npcMetaDatas = director.UnlockedNPCMetaData();
    unlockedNPCCount = GetNumberOfCells();
    std::ranges::copy(director.UnlockEnableNpcMetaData(), std::back_inserter(npcMetaDatas));
    // Each size is what the array has grown by. With 5, 3 and 4 kinds the totals are 5, 8 and 12,
    // which gives 8 - 5 = 3 and 12 - 5 - 3 = 4.
    unlockEnableNPCCount = GetNumberOfCells() - unlockedNPCCount;
    std::ranges::copy(director.UnlockUnableNPCMetaData(), std::back_inserter(npcMetaDatas));
    unlockDisableNPCCount = GetNumberOfCells() - unlockedNPCCount - unlockEnableNPCCount;
    // Comes last, because the rows are built from the array and sizes set above.
    scroller->ReloadData();
}

void NPCDialog::Show()
{
    // A second call while it is open neither sends the event again nor replays the opening.
    if (isShowing)
        return;
    Tracker::Send(Tracker::Category::NEW_NPC, EVENT_NAME, "show");
    ShowWithScale();
    Initialize();
}

void NPCDialog::Refresh()
{
    if (isShowing)
        Initialize();
}

void NPCDialog::Dismiss()
{
    // This way out ends in `Release`, unlike the close button and `DismissImmediately`, which use
    // `DismissWithDestroy`.
    DismissAfterLingering([this] { Release(); });
}

float NPCDialog::GetCellViewSize(int /*index*/)
{
    return cellViewHeight;
}

Component& NPCDialog::GetCellView(ui::RecyclingList& list, int index)
{
    using enum NPCInfoCellView::UnlockState;
    // With 5 unlocked and 3 open to unlocking, rows 0 to 4 are unlocked, 5 to 7 have the button,
    // and those from 8 on are out of reach.
    const auto state = index < unlockedNPCCount                          ? Unlocked
                       : index < unlockedNPCCount + unlockEnableNPCCount ? UnlockEnable
                                                                         : UnlockDisable;
    auto& cell = list.GetCellView<NPCInfoCellView>(CELL_ADDRESS).SetModel(*npcMetaDatas[index], state);
    // Other rows hide their button, so they need no listener. The refresh lets an unlocked kind
    // move to its new group.
    if (state == UnlockEnable)
        cell.SetUnlockButtonListener(UnlockAction(*npcMetaDatas[index], EVENT_NAME, [this] { Refresh(); }));
    return cell;
}
