/*
 * Builds and parses the edge commands. The mask helpers keep edgeAny set with any edge that is on.
 * The readers take their values straight from the command buffer after their query.
 */
#include "common/edge_values.h"

#include "common/cmdbuf.h"

std::int32_t switchEdge(std::int32_t mask, std::int32_t bit, bool on) {
    // Switching off clears only that edge's bit, so 0x03 with top off leaves 0x01, which sentMask
    // then sends as 0.
    return on ? mask | bit | edgeAny : mask & ~bit;
}

std::int32_t sentMask(std::int32_t mask) { return mask < 2 ? 0 : mask; }

EdgeReading readEdge(Padlink& pl) {
    wrtp(pl, "D1_readedge");
    // Read straight from cmdBuf, so no other exchange may come between the query and this copy.
    return {cmdBuf[9], {{cmdBuf[10], cmdBuf[11], cmdBuf[12], cmdBuf[13]}}};
}

EdgeValues readComp(Padlink& pl) {
    wrtp(pl, "D1_readcav");
    return {{cmdBuf[9], cmdBuf[10], cmdBuf[11], cmdBuf[12]}};
}

bool sendEdge(Padlink& pl, std::int32_t mask, const EdgeValues& margins) {
    composeCommand("D1_setedge", {mask, margins[edgeTop], margins[edgeBottom], margins[edgeLeft],
                                  margins[edgeRight]});
    return sendComposed(pl);
}

bool sendComp(Padlink& pl, const EdgeValues& comps) {
    composeCommand("D1_setca",
                   {comps[edgeTop], comps[edgeBottom], comps[edgeLeft], comps[edgeRight]});
    return sendComposed(pl);
}
