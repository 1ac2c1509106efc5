// The project's vocabulary, as the editor shows it: the texts of the tree's root
// items, the grid's row labels, the worded choices a project stores, the prefixes of
// generated names and a few messages. They are what the user sees and also the keys of
// the project model: a stored choice or a tree item is recognised by exact comparison
// with these texts.
#pragma once

#include "project/project_records.h"

struct ViewLabels {
    CString m_strSubnet4;  // string 233
    CString m_strSubnet3;  // string 232
    CString m_strSubnet2;  // string 231
    CString m_strSubnet1;  // string 230
    CString m_strSubnet;  // string 238
    CString m_strFieldBus;  // string 236
    CString m_strEthernet;  // string 237
    CString m_strSubnet_1;  // string 234
    CString m_strSubnet_2;  // string 235
    CString m_strUserConfig;  // string 228
    CString m_strModbusMaster;  // string 262
    CString m_strModbusSlave;  // string 263
    CString m_strDefineProtocol;  // string 264
    CString m_strRowProtocol;  // string 265
    CString m_strRowBaudRate;  // string 266
    CString m_strRowDataBits;  // string 267
    CString m_strRowCheckBit;  // string 268
    CString m_strRowStopBits;  // string 269
    CString m_strRowAddress;  // string 270
    CString m_strRowTransMode;  // string 271
    CString m_strRowRespTimeout;  // string 272
    CString m_strRowPollDelay;  // string 273
    CString m_strRowOutputMode;  // string 274
    CString m_strRowOutputPulse;  // string 275
    CString m_strRowScanRate;  // string 276
    CString m_strRowCommInterface;  // string 277
    CString m_strRowCharInterval;  // string 278
    CString m_strRowCheckMode;  // string 279
    CString m_strScratch;  // not loaded: scratch text of the view's code
    CString m_strParityNone;  // string 183
    CString m_strParityOdd;  // string 184
    CString m_strParityEven;  // string 185
    CString m_strParityMark;  // string 186
    CString m_strParitySpace;  // string 187
    CString m_strFunc01;  // string 188
    CString m_strFunc02;  // string 189
    CString m_strFunc03;  // string 190
    CString m_strFunc04;  // string 191
    CString m_strFunc05;  // string 192
    CString m_strFunc06;  // string 193
    CString m_strFunc15;  // string 200
    CString m_strFunc16;  // string 201
    CString m_strCycle;  // string 280
    CString m_strForbidden;  // string 281
    CString m_strChangeOfValue;  // string 282
    CString m_strPollMode;  // string 283
    CString m_strReceivingOnlyMode;  // string 229
    CString m_strFullWord;  // string 378
    CString m_strFastScan;  // string 380
    CString m_strSlowScan;  // string 406
    CString m_strNewCommand;  // string 382
    CString m_strMsgCommandOverflow;  // string 381
    CString m_strNonExchange;  // string 379
    CString m_strRowProfibusInput;  // string 383
    CString m_strRowProfibusOutput;  // string 384
    CString m_strHelpProfibusValidLength;  // string 385
    CString m_strFrameByCharTimeout;  // string 399
    CString m_strTurnDown;  // string 400
    CString m_strTurnOn;  // string 401
    CString m_strAutoInterception;  // string 402
    CString m_strFrameByLength;  // string 404
    CString m_strCheckNone;  // string 405
    CString m_strCrcCheck;  // string 287
    CString m_strLrcCheck;  // string 288
    CString m_strSumCheck;  // string 289
    CString m_strManualAssign;  // string 403
    CString m_strCommandNo;  // string 386
    CString m_strHighByte;  // string 407
    CString m_strLowByte;  // string 408
    CString m_strTwoByteExchange;  // string 409
    CString m_strFourByteExchange;  // string 410
    CString m_strPulseOutput;  // string 411
    CString m_strMsgNodeNameRepeated;  // string 412
    CString m_strNodePrefix;  // string 413
    CString m_strCommandPrefix;  // string 414
    CString m_strMsgPlcAddress;  // string 415
    CString m_strRowProtocolType;  // string 416
    CString m_strRowDeviceNetAddress;  // string 417
    CString m_strRowDeviceNetBaud;  // string 418
    CString m_strRowDeviceNetInput;  // string 419
    CString m_strRowDeviceNetOutput;  // string 420
    CString m_strRowProfibusInputLength;  // string 421
    CString m_strRowIPMode;  // string 422
    CString m_strRowIPAddress;  // string 423
    CString m_strRowSubnetMask;  // string 424
    CString m_strRowGateway;  // string 425
    CString m_strRowControlMode;  // string 426
    CString m_strRowCharTimeout;  // string 427
    CString m_strRowAutoTransmit;  // string 428
    CString m_strRowAutoTransmitCycle;  // string 429
    CString m_strRowUseCrc;  // string 430
    CString m_strRowCommunicateInterface;  // string 431
    CString m_strRowDebugInterface;  // string 432
    CString m_strRowNodeAddress;  // string 433
    CString m_strRowSlaveAddress;  // string 434
    CString m_strRowFunctionCode;  // string 435
    CString m_strRowStartAddress;  // string 436
    CString m_strRowRegisterCount;  // string 437
    CString m_strRowMapAddress;  // string 438
    CString m_strRowMapBit;  // string 439
    CString m_strRowByteCount;  // string 440
    CString m_strRowDataFilter;  // string 441
    CString m_strRowByteSwap;  // string 442
    CString m_strRowCheckType;  // string 443
    CString m_strRowScanType;  // string 444
    CString m_strMsgNodeOverflow;  // string 445
    CString m_strNewNode;  // string 446
    CString m_strMsgExcelFailed;  // string 447
    CString m_strSheetMasterCommand;  // string 458
    CString m_strSheetCommandList;  // string 459
    CString m_strSheetGeneralCommand;  // string 460
    CString m_strFieldBusAlt;  // string 461
    CString m_strSubnetAlt;  // string 462
    CString m_strRotarySwitch;  // string 463
    CString m_strAdaptive;  // string 464
    CString m_strTransmissionType;  // string 465

    // Loads every label except m_strScratch from the string table, in the running
    // language. A number missing from the table leaves its member empty.
    void Load();
};
