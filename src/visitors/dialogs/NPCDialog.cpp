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

constexpr auto EVENT_NAME = "dialog_npc_list";
constexpr std::string_view CELL_ADDRESS = "Prefabs/NPCInfoCell";

class NPCInfoCellView : public Component {
public:
    enum class UnlockState { Unlocked, UnlockEnable, UnlockDisable };

    Ref<ui::Image> bgImage;
    Ref<ui::Image> Icon;
    Ref<ui::Text> npcName;
    Ref<ui::Text> description;
    Ref<Object> unlocked;
    Ref<ui::Button> unlockButton;

    void SetModel(const NPCMetaData& type, UnlockState state)
    {
        constexpr kit::Surface SURFACES[] = {kit::Surface::Tile, kit::Surface::Gold, kit::Surface::Muted};
        const bool inReach = state != UnlockState::UnlockDisable;
        bgImage->SetSprite(kit::SpriteOf(SURFACES[static_cast<int>(state)]));
        Icon->SetSprite(inReach ? SpriteManager::Instance().NpcIcons().ValueOr(type.ID) : kit::IconSprite("Unknown"));
        npcName->SetText(I18N::Text(type.ID));
        description->SetText(inReach ? BonusLineOf(type) : I18N::Text("npc_disinterested"));
        description->SetTint(Color::Hex(inReach ? 0x4BBD3C : 0xF34347));
        unlocked->SetActive(state == UnlockState::Unlocked);
        unlockButton->Self().SetActive(state == UnlockState::UnlockEnable);
    }
};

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
    dialog.scroller = kit::RecyclingList(body, "List", kit::Fill(), dialog, 10);
}

const Template CELL(CELL_ADDRESS, BuildCell);
const Template NPC_DIALOG("NPCDialog", BuildNPCDialog);

} // namespace

void NPCDialog::OnCreate()
{
    BaseDialog::OnCreate();
    closeButton->onClick.Clear();
    OnTap(*closeButton, [this] { DismissWithDestroy(); });
    HoldTouchGateWhileDragged(*scroller);
}

void NPCDialog::Initialize()
{
    const auto& director = NPCManager::Instance();
    npcMetaDatas = director.UnlockedNPCMetaData();
    unlockedNPCCount = GetNumberOfCells();
    std::ranges::copy(director.UnlockEnableNpcMetaData(), std::back_inserter(npcMetaDatas));
    unlockEnableNPCCount = GetNumberOfCells() - unlockedNPCCount;
    std::ranges::copy(director.UnlockUnableNPCMetaData(), std::back_inserter(npcMetaDatas));
    scroller->ReloadData();
}

void NPCDialog::Show()
{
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
    DismissAfterLingering([this] { Release(); });
}

float NPCDialog::GetCellViewSize(int /*index*/)
{
    return 140;
}

Component& NPCDialog::GetCellView(ui::RecyclingList& list, int index)
{
    using enum NPCInfoCellView::UnlockState;
    const auto state = index < unlockedNPCCount                          ? Unlocked
                       : index < unlockedNPCCount + unlockEnableNPCCount ? UnlockEnable
                                                                         : UnlockDisable;
    auto& cell = list.GetCellView<NPCInfoCellView>(CELL_ADDRESS);
    cell.SetModel(*npcMetaDatas[index], state);
    if (state == UnlockEnable)
        OfferVisitorKind(*cell.unlockButton, *npcMetaDatas[index], EVENT_NAME, [this] { Refresh(); });
    return cell;
}
