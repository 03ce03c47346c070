/*
 * View width and quality codes; SightInfo expects distances only with VQ_High.
 */
#ifndef QUORVANE_WORLDMODEL_VIEWMODE_H
#define QUORVANE_WORLDMODEL_VIEWMODE_H

enum ViewWidth { VW_Narrow = 0, VW_Normal = 1, VW_Wide = 2, VW_Unknown = 3 };
enum ViewQuality { VQ_Low = 0, VQ_High = 1 };

#endif
