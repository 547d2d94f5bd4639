/*
 * Checks at which levels the rating prompt is due, and that confirming it calls the store review
 * and stops further prompts.
 */
#include "core/dialogs/DialogManager.h"
#include "services/ServicesTest.h"
#include "services/rating/ScoringDialog.h"

namespace {

using ScoringDialogTest = ServicesTest;

TEST_F(ScoringDialogTest, EachShowingUsesUpOneOfTheLevels)
{
    for (const int level : {9, 13, 16}) {
        EXPECT_FALSE(ScoringDialog::IsDueAt(level - 1));
        EXPECT_TRUE(ScoringDialog::IsDueAt(level));
        // Getting the dialog counts as showing it. Destroying it at once makes the next round
        // create a new one, which uses up the next level.
        engine::DestroyImmediate(&Dialogs().GetScoringDialog().Self());
    }
    EXPECT_FALSE(ScoringDialog::IsDueAt(99));
}

TEST_F(ScoringDialogTest, ConfirmingAsksTheStoreAndEndsThePrompts)
{
    Dialogs().GetScoringDialog().confirmButton->onClick();
    EXPECT_THAT(SentTo(sdk::Service::StoreReview), testing::SizeIs(1));
    EXPECT_THAT(SentEvents(), testing::ElementsAre("dialog_scoring/click_score"));
    EXPECT_FALSE(ScoringDialog::IsDueAt(99));
}

} // namespace
