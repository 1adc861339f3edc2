/*
 * Switches the blocking layer without counting, so one Unblock undoes any number of Blocks.
 */
#include "gameui/InteractionBlocker.h"

void InteractionBlocker::Block() {
    if (blockingLayer) blockingLayer->SetActive(true);
}

void InteractionBlocker::Unblock() {
    if (blockingLayer) blockingLayer->SetActive(false);
}
