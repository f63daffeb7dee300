/*
 * Registers its own node as the pools' default parking parent.
 */
#include "core/PoolObjs.h"

#include "core/PoolManager.h"

void PoolObjs::Awake() {
    PoolManager::GetInstance().poolRoot = GetTransform();
}
